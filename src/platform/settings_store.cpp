/*
 * Holds the process-wide settings store in one slot that is never left empty: it starts with an
 * in-memory store, and a null replacement becomes another.
 */
#include "platform/settings_store.h"

#include "platform/memory_settings_store.h"

namespace fd {
namespace {

std::unique_ptr<SettingsStore>& Slot() {
    static std::unique_ptr<SettingsStore> store = std::make_unique<MemorySettingsStore>();
    return store;
}

}  // namespace

std::string TypeChangeNote(const std::string& key, bool now_integer) {
    return now_integer ? "settings: " + key + " held a text; it now holds an integer"
                       : "settings: " + key + " held an integer; it now holds a text";
}

SettingsStore& Settings() {
    return *Slot();
}

std::unique_ptr<SettingsStore> InstallSettings(std::unique_ptr<SettingsStore> store) {
    if (!store)
        store = std::make_unique<MemorySettingsStore>();
    // After the swap `store` owns the previous store, so references from Settings() last only
    // while the caller keeps it.
    Slot().swap(store);
    return store;
}

}  // namespace fd
