// facedown-driver: runs the game's scenes headless from commands, one per line, read from a
// file or from standard input, and prints one JSON answer per command.
#include <fstream>
#include <iostream>
#include <memory>
#include <optional>
#include <string>

#include "content/game_scenes.h"
#include "content/host/desktop_host.h"
#include "platform/local_host_connection.h"
#include "platform/log.h"
#include "platform/memory_settings_store.h"
#include "platform/settings_store.h"
#include "platform/sqlite/player_settings.h"
#include "tools/driver/driver.h"

namespace {

// An unset script means standard input, and an unset data directory means settings in memory.
struct Options {
    std::optional<std::string> script;
    std::optional<std::string> data_dir;
    bool keep_going = false;
    bool quiet_log = true;
};

// Gives the exit status 2, kept apart from the 1 that main returns when a command failed.
int Usage() {
    std::cerr << "usage: facedown-driver [--data-dir DIR] [--keep-going] [--log] [SCRIPT]\n"
                 "  Reads commands from SCRIPT or standard input; 'help' lists them.\n"
                 "  Without --data-dir the settings live in memory only.\n";
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    Options options;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        // The option needs a value after it. As the last word it fails this test and falls through
        // to the branch that prints the usage.
        if (arg == "--data-dir" && i + 1 < argc) {
            options.data_dir = argv[++i];
        } else if (arg == "--keep-going") {
            options.keep_going = true;
        } else if (arg == "--log") {
            options.quiet_log = false;
        } else if (arg == "--help" || arg == "-h" || (arg.starts_with("--"))) {
            return Usage();
        } else {
            // With several bare words, the last one is the script that runs.
            options.script = arg;
        }
    }
    fd::SetLogToStderr(!options.quiet_log);
    // The store is installed before the engine is built and the scenes are registered, so whatever
    // they read comes from the chosen one.
    if (options.data_dir) {
        fd::InstallSettings(fd::OpenPlayerSettings(std::filesystem::path(*options.data_dir)));
    } else {
        fd::InstallSettings(std::make_unique<fd::MemorySettingsStore>());
    }

    fd::Engine engine;
    fd::LocalHostConnection host(engine);
    // Videos are granted at once unless a script asks for the visible stand-in.
    fd::content::DesktopHostOptions desktop;
    desktop.show_videos = false;
    fd::content::FurnishDesktopHost(engine, host.host(), desktop);
    fd::RegisterGameScenes(engine);
    fd::Driver driver(engine);

    // Declared outside the test below because the input reference may bind to it and is read until
    // the loop ends.
    std::ifstream file;
    if (options.script) {
        file.open(*options.script);
        if (!file) {
            std::cerr << "facedown-driver: cannot read " << *options.script << "\n";
            return 2;
        }
    }
    std::istream& in = options.script ? static_cast<std::istream&>(file) : std::cin;
    int failures = 0;
    for (std::string line; std::getline(in, line);) {
        const nlohmann::json answer = driver.Execute(line);
        // A null answer prints nothing and counts neither as a success nor as a failure.
        if (answer.is_null())
            continue;
        // Flushed after each answer, so a program talking to the driver through a pipe can read it
        // before sending the next command.
        std::cout << fd::Dump(answer) << "\n" << std::flush;
        // An answer without an "ok" field counts as failed.
        if (!answer.value("ok", false)) {
            ++failures;
            if (!options.keep_going)
                break;
        }
        // Tested after printing, so the command that made the game quit still gets its answer out.
        if (engine.quit_requested())
            break;
    }
    return failures ? 1 : 0;
}
