#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace fd {

/// The environment variable that names the one folder holding every asset of the game.
inline constexpr const char* kAssetDirVariable = "FACEDOWN_ASSET_DIR";

/// Where the game looked for its assets and what it found.
struct AssetSearch {
    /// The folders to load from, first match wins; empty when none of them exists.
    std::vector<std::filesystem::path> roots;
    /// Every folder looked at, in order, for the message when nothing was found.
    std::vector<std::filesystem::path> tried;
    /// Whether the folders came from the environment variable.
    bool from_variable = false;
};

/// Chooses the asset folders: the folder `variable` names when it is set (and only that one);
/// else `program_dir`/../share/facedown, the installed layout; else the build tree's folders.
AssetSearch FindAssetRoots(const std::string& variable,
                           const std::optional<std::filesystem::path>& program_dir,
                           const std::vector<std::filesystem::path>& build_tree);

/// The same for this process: its environment, its own folder and the folders of its build.
AssetSearch FindAssetRoots();

/// One readable paragraph saying that no asset folder was found and where it looked.
std::string DescribeMissingAssets(const AssetSearch& search);

/// The asset folders of this process; the build tree's when none exists, so each miss is logged.
std::vector<std::filesystem::path> DefaultAssetRoots();

/// The file `relative` in the first asset folder that has it; else where the first folder would
/// hold it, so that a message names the expected place.
std::filesystem::path AssetFile(const std::filesystem::path& relative);

}  // namespace fd
