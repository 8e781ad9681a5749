/*
 * Picks the folder for the player's data and makes sure it exists. Candidates are tried in a fixed
 * order and the first usable setting wins; a folder that then cannot be created is logged and
 * gives an empty path, with no later candidate tried. The environment is read through a function
 * passed in, so the choice does not depend on the real process environment.
 */
#include "platform/sqlite/data_dir.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <system_error>
#include <vector>

#include <SDL.h>

#include "platform/log.h"

namespace fd {
namespace {

namespace fs = std::filesystem;

// Unix desktops keep user data where the XDG base directories say; phones, browsers and the
// other desktops have a folder of their own that SDL knows.
#if (defined(__linux__) && !defined(__ANDROID__)) || defined(__FreeBSD__) || \
    defined(__OpenBSD__) || defined(__NetBSD__)
constexpr bool kXdgPlatform = true;
#else
constexpr bool kXdgPlatform = false;
#endif

fs::path SystemDataFolder() {
    char* pref = SDL_GetPrefPath("", "facedown");
    // SDL allocates the string, so it is copied into a path before being freed.
    if (!pref)
        return {};
    fs::path folder(pref);
    SDL_free(pref);
    return folder;
}

fs::path ChooseDataDir(const std::optional<fs::path>& command_line,
                       const EnvironmentLookup& environment) {
    if (command_line && !command_line->empty())
        return *command_line;
    // Checked before the platform test, so this override works on systems without XDG folders too.
    if (const std::string own = environment("FACEDOWN_DATA_DIR"); !own.empty())
        return own;
    if (!kXdgPlatform)
        return SystemDataFolder();
    // Relative values of XDG_DATA_HOME are invalid and must be ignored.
    if (const fs::path xdg = environment("XDG_DATA_HOME"); xdg.is_absolute())
        return xdg / "facedown";
    // With HOME at /home/player this gives /home/player/.local/share/facedown.
    if (const std::string home = environment("HOME"); !home.empty())
        return fs::path(home) / ".local" / "share" / "facedown";
    return {};
}

std::string HomeFromUserDatabase() {
    long size = sysconf(_SC_GETPW_R_SIZE_MAX);
    // sysconf returns -1 when the system states no limit, hence the fallback size.
    std::vector<char> buffer(size > 0 ? static_cast<std::size_t>(size) : 16384);
    passwd entry{};
    passwd* found = nullptr;
    // A user without an entry is reported as success with `found` left null, so both are checked.
    // The entry's strings lie in `buffer`, and the returned std::string copies the folder before
    // that is released.
    if (getpwuid_r(getuid(), &entry, buffer.data(), buffer.size(), &found) != 0 || !found ||
        !found->pw_dir)
        return {};
    return found->pw_dir;
}

std::string ProcessEnvironment(const char* name) {
    const char* value = std::getenv(name);
    // An empty variable counts as unset, so an empty HOME also falls back to the user database.
    if (value && *value)
        return value;
    return std::string(name) == "HOME" ? HomeFromUserDatabase() : std::string{};
}

}  // namespace

fs::path ResolveDataDir(const std::optional<fs::path>& command_line,
                        const EnvironmentLookup& environment) {
    const fs::path dir = ChooseDataDir(command_line, environment);
    if (dir.empty()) {
        Log("settings: no data folder: neither --data-dir, FACEDOWN_DATA_DIR, XDG_DATA_HOME nor "
            "HOME is set");
        return {};
    }
    std::error_code error;
    // A folder that already exists is not an error here.
    fs::create_directories(dir, error);
    if (error || !fs::is_directory(dir, error)) {
        Log("settings: cannot use data folder " + dir.string() + " (" +
            (error ? error.message() : std::string("not a folder")) + ")");
        return {};
    }
    return dir;
}

fs::path ResolveDataDir(const std::optional<fs::path>& command_line) {
    return ResolveDataDir(command_line, ProcessEnvironment);
}

}  // namespace fd
