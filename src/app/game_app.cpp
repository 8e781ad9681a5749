#include "app/game_app.h"

#include <iostream>

#include "app/headless_run.h"
#include "content/game_scenes.h"
#include "platform/engine.h"
#include "platform/gl/gl_renderer.h"
#include "platform/sdl/sdl_window.h"
#include "platform/sdl/window_loop.h"

namespace fd {
namespace {

WindowOptions WindowOptionsOf(const LaunchOptions& o) {
    WindowOptions w;
    if (o.width && o.height) {
        w.width = *o.width;
        w.height = *o.height;
        w.size_given = true;
    }
    w.fullscreen = o.fullscreen;
    return w;
}

int RunHeadless(const LaunchOptions& o) {
    Engine engine;
    RegisterGameScenes(engine);
    engine.LoadScene("menu");
    HeadlessRun::Run(engine, *o.headless_seconds, std::cout);
    return 0;
}

int RunWindowed(const LaunchOptions& o) {
    std::string error;
    auto window = SdlWindow::Open(WindowOptionsOf(o), &error);
    if (!window) {
        std::cerr << "facedown: cannot open a window (" << error
                  << "); --headless runs without one\n";
        return 1;
    }
    auto renderer = GlRenderer::Create();
    if (!renderer) {
        std::cerr << "facedown: this display cannot draw the game (OpenGL ES 3.0 is needed)\n";
        return 1;
    }
    GlRenderer& drawing = *renderer;
    EngineBackends backends;
    backends.renderer = std::move(renderer);
    Engine engine(std::move(backends));
    RegisterGameScenes(engine);
    engine.LoadScene("menu");
    WindowLoop loop(*window, engine, drawing);
    if (o.screenshot) {
        if (!loop.RunAndCapture(o.screenshot_after, *o.screenshot))
            return 1;
        std::cout << "screenshot: " << o.screenshot->string() << '\n';
        return 0;
    }
    loop.Run();
    return 0;
}

}  // namespace

int RunGame(const LaunchOptions& options) {
    return options.headless_seconds ? RunHeadless(options) : RunWindowed(options);
}

}  // namespace fd
