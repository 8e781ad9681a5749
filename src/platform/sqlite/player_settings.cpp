/*
 * Picks where settings live for this run: an SQLite file in the resolved data folder, or memory
 * when no folder comes back.
 */
#include "platform/sqlite/player_settings.h"

#include "platform/log.h"
#include "platform/memory_settings_store.h"
#include "platform/sqlite/data_dir.h"
#include "platform/sqlite/sqlite_settings_store.h"

namespace fd {

std::unique_ptr<SettingsStore> OpenPlayerSettings(
    const std::optional<std::filesystem::path>& data_dir_argument,
    std::function<void()> after_commit) {
    const std::filesystem::path dir = ResolveDataDir(data_dir_argument);
    if (dir.empty()) {
        // This early return drops `after_commit`: nothing here reaches a file, so there is no
        // commit to report.
        Log("settings: changes are kept for this run only");
        return std::make_unique<MemorySettingsStore>();
    }
    auto store = std::make_unique<SqliteSettingsStore>(dir / kSettingsFileName);
    store->set_after_commit(std::move(after_commit));
    return store;
}

}  // namespace fd
