#include "app/run_language_store.h"

namespace fd {

RunLanguageStore::RunLanguageStore(std::unique_ptr<SettingsStore> stored, std::string language)
    : stored_(std::move(stored)), language_(std::move(language)) {}

std::string RunLanguageStore::ReadString(const std::string& key) {
    return Overrides(key) ? language_ : stored_->ReadString(key);
}

void RunLanguageStore::WriteString(const std::string& key, const std::string& value) {
    // A language picked in the game is the player's own choice: keep it and follow it.
    if (key == "LANGUAGE")
        overriding_ = false;
    stored_->WriteString(key, value);
}

bool RunLanguageStore::Contains(const std::string& key) {
    return Overrides(key) || stored_->Contains(key);
}

}  // namespace fd
