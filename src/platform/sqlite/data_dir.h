#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

namespace fd {

/// The file name of the settings database inside the player's data folder.
inline constexpr const char* kSettingsFileName = "settings.db";

/// Reads an environment variable; the empty text when it is unset.
using EnvironmentLookup = std::function<std::string(const char* name)>;

/// The player's data folder, taken from the first that is set of: `command_line` (the value of
/// "--data-dir"), FACEDOWN_DATA_DIR, $XDG_DATA_HOME/facedown (absolute paths only), then
/// $HOME/.local/share/facedown; where XDG does not apply (phones, browsers, other desktops) the
/// system's own folder for the app's data replaces the last two. The folder is created when
/// missing. Empty (with a log line) when no folder can be found or made.
std::filesystem::path ResolveDataDir(const std::optional<std::filesystem::path>& command_line,
                                     const EnvironmentLookup& environment);

/// The same, reading the process environment; a missing HOME falls back to the user database.
std::filesystem::path ResolveDataDir(const std::optional<std::filesystem::path>& command_line);

}  // namespace fd
