/*
 * Reads the command line, answers errors, --version and --help without opening the settings, and
 * otherwise starts the game. The settings store is wrapped when a language was given, then
 * installed, and only after that does RunGame start and supply the exit status.
 */
#include <iostream>
#include <memory>
#include <string>
#include <vector>

// On phones SDL starts the app and calls this main; on desktops it changes nothing.
#include <SDL_main.h>

#include "app/game_app.h"
#include "app/launch_options.h"
#include "app/run_language_store.h"
#include "platform/settings_store.h"
#include "platform/sqlite/player_settings.h"

int main(int argc, char** argv) {
    const fd::ParsedLaunch parsed = fd::ParseLaunchOptions({argv + 1, argv + argc});
    // Errors come first, so a bad option wins even beside --help.
    if (!parsed.error.empty()) {
        std::cerr << "facedown: " << parsed.error << "\n\n" << fd::LaunchUsage();
        return 2;
    }
    if (parsed.options.version) {
        std::cout << fd::VersionLine();
        return 0;
    }
    if (parsed.options.help) {
        std::cout << fd::LaunchUsage();
        return 0;
    }
    std::unique_ptr<fd::SettingsStore> store = fd::OpenPlayerSettings(parsed.options.data_dir);
    if (parsed.options.language) {
        store = std::make_unique<fd::RunLanguageStore>(std::move(store), *parsed.options.language);
    }
    fd::InstallSettings(std::move(store));
    return fd::RunGame(parsed.options);
}
