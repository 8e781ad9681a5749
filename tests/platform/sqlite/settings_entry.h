#pragma once

#include <string>
#include <variant>

#include "platform/settings_store.h"

namespace fd::test {

/// One key and the value a test writes under it.
struct SettingsEntry {
    std::string key;
    std::variant<int, std::string> value;
};

/// Writes the entry with the call that matches its type.
void Write(SettingsStore& store, const SettingsEntry& entry);

/// Empty when the store holds the entry (present, right type, right value); else what differs.
std::string Mismatch(SettingsStore& store, const SettingsEntry& entry);

}  // namespace fd::test
