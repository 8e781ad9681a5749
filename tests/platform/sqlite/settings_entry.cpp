/*
 * Writes and checks test entries through the settings store, choosing the integer or text call by
 * the type held in the variant.
 */
#include "platform/sqlite/settings_entry.h"

namespace fd::test {

void Write(SettingsStore& store, const SettingsEntry& entry) {
    if (const int* number = std::get_if<int>(&entry.value))
        store.WriteInt(entry.key, *number);
    else
        store.WriteString(entry.key, std::get<std::string>(entry.value));
}

std::string Mismatch(SettingsStore& store, const SettingsEntry& entry) {
    const std::string where = "key \"" + entry.key + "\": ";
    // Presence is checked first because a missing key also reads as 0 and "", which a stored 0 or
    // empty text could not be told from.
    if (!store.Contains(entry.key))
        return where + "missing";
    if (const int* number = std::get_if<int>(&entry.value)) {
        // Reading with the other type must give its default; otherwise the key was stored with the
        // wrong type.
        if (store.ReadInt(entry.key) != *number || !store.ReadString(entry.key).empty())
            return where + "expected " + std::to_string(*number) + ", read " +
                   std::to_string(store.ReadInt(entry.key));
        return {};
    }
    const std::string& text = std::get<std::string>(entry.value);
    if (store.ReadString(entry.key) != text || store.ReadInt(entry.key) != 0)
        return where + "expected a text of " + std::to_string(text.size()) + " bytes, read \"" +
               store.ReadString(entry.key).substr(0, 40) + "\"";
    return {};
}

}  // namespace fd::test
