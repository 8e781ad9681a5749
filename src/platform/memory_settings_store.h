#pragma once

#include <map>
#include <string>
#include <variant>

#include "platform/settings_store.h"

namespace fd {

/// A settings store kept in memory only: the default before a real one is installed, and the
/// store of tests that do not care about durability.
class MemorySettingsStore : public SettingsStore {
  public:
    int ReadInt(const std::string& key) override;
    void WriteInt(const std::string& key, int value) override;
    std::string ReadString(const std::string& key) override;
    void WriteString(const std::string& key, const std::string& value) override;
    bool Contains(const std::string& key) override;

  private:
    using Value = std::variant<int, std::string>;

    void Store(const std::string& key, Value value);

    std::map<std::string, Value> values_;
};

}  // namespace fd
