// Starts the game as the program does (settings, window, renderer, engine, the menu scene),
// shows the first frame, then exits: start-up to the first rendered frame.
#include <GLES3/gl3.h>

#include <cstdio>
#include <filesystem>

#include "content/game_scenes.h"
#include "platform/engine.h"
#include "platform/gl/gl_renderer.h"
#include "platform/sdl/sdl_window.h"
#include "platform/sdl/window_loop.h"
#include "platform/settings_store.h"
#include "platform/sqlite/player_settings.h"

int main(int argc, char** argv) {
    const std::filesystem::path data = argc > 1 ? argv[1] : "/tmp/facedown-bench-data";
    fd::InstallSettings(fd::OpenPlayerSettings(data));
    fd::WindowOptions options;
    options.vsync = false;
    options.size_given = true;
    std::string error;
    auto window = fd::SdlWindow::Open(options, &error);
    if (!window) {
        std::fprintf(stderr, "startup_game: %s\n", error.c_str());
        return 1;
    }
    auto renderer = fd::GlRenderer::Create();
    if (!renderer)
        return 1;
    fd::GlRenderer& drawing = *renderer;
    fd::EngineBackends backends;
    backends.renderer = std::move(renderer);
    fd::Engine engine(std::move(backends));
    fd::RegisterGameScenes(engine);
    engine.LoadScene("menu");
    fd::WindowLoop loop(*window, engine, drawing);
    loop.Step(0);
    glFinish();
    return drawing.drew_last_frame() ? 0 : 1;
}
