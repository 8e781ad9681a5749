#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace fd {

/// What the command line asked for.
struct LaunchOptions {
    bool fullscreen = false;
    /// Every rewarded video is unavailable ("--no-videos"), to try the game without them.
    bool no_videos = false;
    /// The device reports no network ("--offline").
    bool offline = false;
    /// Window size in points ("--size WxH"); none keeps the phone-shaped default.
    std::optional<int> width;
    std::optional<int> height;
    /// Language code for this run only ("--lang ES"), upper case; the stored choice stays.
    std::optional<std::string> language;
    /// The player's data folder ("--data-dir DIR").
    std::optional<std::filesystem::path> data_dir;
    /// Run without a window for this many seconds of game time ("--headless [SECONDS]").
    std::optional<double> headless_seconds;
    /// Save the screen as a PNG after `screenshot_after` seconds, then quit.
    std::optional<std::filesystem::path> screenshot;
    double screenshot_after = 0;
    /// Run the automation driver's commands from this file in the window ("--script FILE").
    std::optional<std::filesystem::path> script;
    /// The random numbers' seed ("--seed N"); none draws one from the system's entropy.
    std::optional<std::uint64_t> seed;
    bool help = false;
    /// Print the version and quit ("--version").
    bool version = false;
};

/// The result of reading the command line: the options, or what is wrong with it.
struct ParsedLaunch {
    LaunchOptions options;
    std::string error;  // empty when the command line is fine
};

/// Reads the command line (without the program name).
ParsedLaunch ParseLaunchOptions(const std::vector<std::string>& args);

/// The program's name and version, as "--version" prints it.
std::string VersionLine();

/// The help text listing every option.
std::string LaunchUsage();

}  // namespace fd
