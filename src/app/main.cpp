#include <iostream>
#include <string>
#include <vector>

#include "app/game_app.h"
#include "app/launch_options.h"
#include "platform/settings_store.h"
#include "platform/sqlite/player_settings.h"

int main(int argc, char** argv) {
    const fd::ParsedLaunch parsed = fd::ParseLaunchOptions({argv + 1, argv + argc});
    if (!parsed.error.empty()) {
        std::cerr << "facedown: " << parsed.error << "\n\n" << fd::LaunchUsage();
        return 2;
    }
    if (parsed.options.help) {
        std::cout << fd::LaunchUsage();
        return 0;
    }
    fd::InstallSettings(fd::OpenPlayerSettings(parsed.options.data_dir));
    return fd::RunGame(parsed.options);
}
