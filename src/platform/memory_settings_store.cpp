/*
 * Keeps each key's value in a map as either an int or a string. Both writers go through Store,
 * which lets a key change type but logs it. Reads never insert a key.
 */
#include "platform/memory_settings_store.h"

#include <utility>

#include "platform/log.h"

namespace fd {

int MemorySettingsStore::ReadInt(const std::string& key) {
    auto it = values_.find(key);
    if (it == values_.end())
        return 0;
    // Null when the key holds a string: nothing is parsed, so a stored "5" reads as 0.
    const int* value = std::get_if<int>(&it->second);
    return value ? *value : 0;
}

void MemorySettingsStore::WriteInt(const std::string& key, int value) {
    Store(key, value);
}

std::string MemorySettingsStore::ReadString(const std::string& key) {
    auto it = values_.find(key);
    if (it == values_.end())
        return {};
    const std::string* value = std::get_if<std::string>(&it->second);
    return value ? *value : std::string{};
}

void MemorySettingsStore::WriteString(const std::string& key, const std::string& value) {
    Store(key, value);
}

void MemorySettingsStore::Store(const std::string& key, Value value) {
    auto it = values_.find(key);
    if (it == values_.end()) {
        values_.emplace(key, std::move(value));
        return;
    }
    // Compared before the assignment below, which would erase the old type.
    if (it->second.index() != value.index())
        Log(TypeChangeNote(key, std::holds_alternative<int>(value)));
    it->second = std::move(value);
}

bool MemorySettingsStore::Contains(const std::string& key) {
    return values_.contains(key);
}

}  // namespace fd
