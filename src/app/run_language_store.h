#pragma once

#include <memory>
#include <string>

#include "platform/settings_store.h"

namespace fd {

/// The player's store seen through a language chosen on the command line for this run only:
/// "LANGUAGE" reads as that code until the player picks a language in the game, which is then
/// stored and followed as usual. Every other key passes straight through.
class RunLanguageStore : public SettingsStore {
  public:
    RunLanguageStore(std::unique_ptr<SettingsStore> stored, std::string language);

    int ReadInt(const std::string& key) override { return stored_->ReadInt(key); }
    void WriteInt(const std::string& key, int value) override { stored_->WriteInt(key, value); }
    std::string ReadString(const std::string& key) override;
    void WriteString(const std::string& key, const std::string& value) override;
    bool Contains(const std::string& key) override;

  private:
    bool Overrides(const std::string& key) const { return overriding_ && key == "LANGUAGE"; }

    std::unique_ptr<SettingsStore> stored_;
    std::string language_;
    bool overriding_ = true;
};

}  // namespace fd
