#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>

#include "platform/settings_store.h"

namespace fd {

/// The player's settings store: "settings.db" in the data folder chosen by `ResolveDataDir` from
/// `data_dir_argument` (the value of "--data-dir", if given). An in-memory store, with a log
/// line, when no data folder can be used. `after_commit` runs after each write that reached the
/// file.
std::unique_ptr<SettingsStore> OpenPlayerSettings(
    const std::optional<std::filesystem::path>& data_dir_argument,
    std::function<void()> after_commit = {});

}  // namespace fd
