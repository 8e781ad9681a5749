#include "platform/sqlite/sqlite_settings_store.h"

#include <utility>

#include "platform/log.h"

namespace fd {

SqliteSettingsStore::SqliteSettingsStore(const std::filesystem::path& file)
    : database_(file), values_(database_.Load()) {}

int SqliteSettingsStore::ReadInt(const std::string& key) {
    const auto it = values_.find(key);
    if (it == values_.end())
        return 0;
    const int* value = std::get_if<int>(&it->second);
    return value ? *value : 0;
}

void SqliteSettingsStore::WriteInt(const std::string& key, int value) {
    Write(key, value);
}

std::string SqliteSettingsStore::ReadString(const std::string& key) {
    const auto it = values_.find(key);
    if (it == values_.end())
        return {};
    const std::string* value = std::get_if<std::string>(&it->second);
    return value ? *value : std::string{};
}

void SqliteSettingsStore::WriteString(const std::string& key, const std::string& value) {
    Write(key, value);
}

bool SqliteSettingsStore::Contains(const std::string& key) {
    return values_.contains(key);
}

void SqliteSettingsStore::Write(const std::string& key, Value value) {
    auto it = values_.find(key);
    // A value of the other type (a foreign or hand-edited file) would otherwise block the key
    // for good; the writer knows the type the game means.
    if (it != values_.end() && it->second.index() != value.index())
        Log(TypeChangeNote(key, std::holds_alternative<int>(value)));
    // The menu rewrites some keys with the value they hold at every start; a commit for nothing
    // costs a disk flush. A value that failed to save earlier still goes to the file.
    if (it != values_.end() && it->second == value && unsaved_.empty())
        return;
    if (it == values_.end())
        it = values_.emplace(key, std::move(value)).first;
    else
        it->second = std::move(value);
    Save(key, it->second);
}

void SqliteSettingsStore::Save(const std::string& key, const Value& value) {
    bool saved = false;
    if (unsaved_.empty()) {
        saved = database_.Save(key, value);
    } else {
        // Earlier failed changes go with this one, all or none, so the file never mixes them.
        unsaved_.insert(key);
        saved = database_.Save(values_, unsaved_);
    }
    if (saved) {
        unsaved_.clear();
        if (after_commit_)
            after_commit_();
        return;
    }
    unsaved_.insert(key);
    Log("settings: could not save " + key + " (" + database_.error() +
        "); keeping it for this run");
}

}  // namespace fd
