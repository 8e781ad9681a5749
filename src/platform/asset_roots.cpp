/*
 * Works out which folders assets are loaded from and turns relative names into files. The
 * FindAssetRoots without arguments gathers the environment variable, the program's folder and the
 * compiled-in folders, and the one with arguments chooses among them. Its result carries the
 * folders found and the folders tried, and the second list serves as fallback and as error text.
 * Nothing is cached, so each AssetFile call repeats the search.
 */
#include "platform/asset_roots.h"

#include <cstdlib>
#include <system_error>

#if !defined(__linux__) || defined(__ANDROID__)
#include <SDL.h>
#endif

namespace fd {
namespace {

namespace fs = std::filesystem;

bool IsFolder(const fs::path& path) {
    // The error_code overload does not throw; a folder that cannot be examined counts as absent.
    std::error_code error;
    return fs::is_directory(path, error);
}

std::optional<fs::path> ProgramFolder() {
#if defined(__linux__) && !defined(__ANDROID__)
    // Read here rather than asked of SDL, so that a program that opens no window need not
    // load the windowing library and the forty it brings.
    std::error_code error;
    const fs::path program = fs::read_symlink("/proc/self/exe", error);
    if (error)
        return std::nullopt;
    return program.parent_path();
#else
    char* base = SDL_GetBasePath();
    if (!base)
        return std::nullopt;
    fs::path folder(base);
    // SDL hands over ownership of the string, so it is freed once the path has copied it.
    SDL_free(base);
    return folder;
#endif
}

std::vector<fs::path> BuildTreeFolders() {
    // Order matters: when both folders are defined, a file present in both comes from the
    // generated one.
    std::vector<fs::path> folders;
#ifdef FACEDOWN_GENERATED_ASSET_DIR
    folders.emplace_back(FACEDOWN_GENERATED_ASSET_DIR);
#endif
#ifdef FACEDOWN_ASSET_DIR
    folders.emplace_back(FACEDOWN_ASSET_DIR);
#endif
    return folders;
}

}  // namespace

AssetSearch FindAssetRoots(const std::string& variable, const std::optional<fs::path>& program_dir,
                           const std::vector<fs::path>& build_tree) {
    AssetSearch search;
    if (!variable.empty()) {
        // An explicit folder is the player's choice: falling back elsewhere would hide a typo.
        search.from_variable = true;
        search.tried.emplace_back(variable);
        if (IsFolder(variable))
            search.roots.emplace_back(variable);
        return search;
    }
    if (program_dir) {
        // A program in /usr/bin gives /usr/share/facedown. The ".." is resolved on the text alone,
        // without following links.
        const fs::path installed = (*program_dir / ".." / "share" / "facedown").lexically_normal();
        search.tried.push_back(installed);
        if (IsFolder(installed)) {
            search.roots.push_back(installed);
            // An installed folder ends the search, so build-tree files never mix with installed
            // ones.
            return search;
        }
    }
    for (const fs::path& folder : build_tree) {
        search.tried.push_back(folder);
        if (IsFolder(folder))
            search.roots.push_back(folder);
    }
    return search;
}

AssetSearch FindAssetRoots() {
    const char* variable = std::getenv(kAssetDirVariable);
    // An unset variable becomes an empty string, since std::string cannot be built from null; set
    // but empty therefore means the same as unset.
    return FindAssetRoots(variable ? variable : "", ProgramFolder(), BuildTreeFolders());
}

std::string DescribeMissingAssets(const AssetSearch& search) {
    std::string text =
        search.from_variable
            ? std::string("the asset folder named by ") + kAssetDirVariable + " does not exist:"
            : std::string("cannot find the game's assets; looked in:");
    for (const fs::path& folder : search.tried)
        text += "\n  " + folder.string();
    if (!search.from_variable)
        text += std::string("\nSet ") + kAssetDirVariable + " to the folder that holds them.";
    return text;
}

std::vector<fs::path> DefaultAssetRoots() {
    AssetSearch search = FindAssetRoots();
    // Falls back to the folders tried, which can still be an empty list.
    return search.roots.empty() ? search.tried : search.roots;
}

fs::path AssetFile(const fs::path& relative) {
    const std::vector<fs::path> roots = DefaultAssetRoots();
    for (const fs::path& root : roots) {
        std::error_code error;
        if (fs::is_regular_file(root / relative, error))
            return root / relative;
    }
    return roots.empty() ? relative : roots.front() / relative;
}

}  // namespace fd
