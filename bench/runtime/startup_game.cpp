// Starts the game as the program does (settings, window, renderer, sound, engine, the menu
// scene) and shows the first frame: start-up to the first rendered frame.
#include <GLES3/gl3.h>

#include <cstdio>
#include <filesystem>

#include "app/windowed_game.h"
#include "launch_time.h"
#include "platform/settings_store.h"
#include "platform/sqlite/player_settings.h"

int main(int argc, char** argv) {
    const std::filesystem::path data = argc > 1 ? argv[1] : "/tmp/facedown-bench-data";
    fd::InstallSettings(fd::OpenPlayerSettings(data));
    std::string error;
    fd::LaunchOptions options;
    options.data_dir = data;  // the settings' folder, which also keeps the shader programs
    auto game = fd::WindowedGame::Open(options, &error);
    if (!game) {
        std::fprintf(stderr, "startup_game: %s\n", error.c_str());
        return 1;
    }
    game->loop().Step(0);
    glFinish();
    fd::bench::PrintTimeSinceLaunch();
    return game->renderer().drew_last_frame() ? 0 : 1;
}
