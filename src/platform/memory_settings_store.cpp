#include "platform/memory_settings_store.h"

#include "platform/log.h"

namespace fd {

int MemorySettingsStore::ReadInt(const std::string& key) {
    auto it = values_.find(key);
    if (it == values_.end())
        return 0;
    const int* value = std::get_if<int>(&it->second);
    return value ? *value : 0;
}

void MemorySettingsStore::WriteInt(const std::string& key, int value) {
    auto it = values_.find(key);
    if (it != values_.end() && !std::holds_alternative<int>(it->second)) {
        Log("settings: refused to store an integer under text key " + key);
        return;
    }
    values_[key] = value;
}

std::string MemorySettingsStore::ReadString(const std::string& key) {
    auto it = values_.find(key);
    if (it == values_.end())
        return {};
    const std::string* value = std::get_if<std::string>(&it->second);
    return value ? *value : std::string{};
}

void MemorySettingsStore::WriteString(const std::string& key, const std::string& value) {
    auto it = values_.find(key);
    if (it != values_.end() && !std::holds_alternative<std::string>(it->second)) {
        Log("settings: refused to store a text under integer key " + key);
        return;
    }
    values_[key] = value;
}

bool MemorySettingsStore::Contains(const std::string& key) {
    return values_.contains(key);
}

}  // namespace fd
