/*
 * Opens a real SDL window and drives an engine in it one frame at a time, so that tests choose
 * when time passes and when a picture is taken. The loop refers to the window, engine and
 * renderer, so it is built last and goes first. Input is queued as SDL events, and pictures come
 * out of the same loop step that advances the game. Open has to succeed before the other helpers
 * are used, as they dereference what it creates.
 */
#include "window_harness.h"

#include <iostream>

#include <SDL.h>

#include "platform/gl/png_file.h"
#include "platform/scene.h"
#include "platform/ui/canvas_layout.h"

// Xlib's macros (None, Bool, Status) clash with test framework names, so it comes last.
#include <SDL_syswm.h>

namespace fd::testing {

void WindowHarness::Open(int width, int height) {
    WindowOptions options;
    options.width = width;
    options.height = height;
    options.size_given = true;
    options.vsync = false;
    std::string error;
    window = SdlWindow::Open(options, &error);
    // The skip returns from this function only, so callers check IsSkipped() before they touch the
    // window or engine.
    if (!window)
        GTEST_SKIP() << "no display: " << error;
    auto made = GlRenderer::Create(program_file);
    ASSERT_NE(made, nullptr);
    // Kept before ownership moves to the engine below; the pointer is good only while the engine
    // lives.
    renderer = made.get();
    renderer->set_always_draw(true);
    EngineBackends backends;
    backends.renderer = std::move(made);
    engine = std::make_unique<Engine>(std::move(backends));
    loop = std::make_unique<WindowLoop>(*window, *engine, *renderer);
}

void WindowHarness::RunFor(double seconds) {
    // Only the picture at the end is looked at; drawing every frame on the way costs seconds.
    const double end = engine->clock().real_time() + seconds - 1e-9;
    renderer->set_skip_drawing(true);
    // The 1e-9 taken off the end keeps a sum that rounds just short from costing one more frame.
    while (engine->clock().real_time() < end)
        loop->Step(1.0f / 60);
    renderer->set_skip_drawing(false);
}

Vec2 WindowHarness::CentreOf(const std::string& path) {
    const Scene* scene = engine->active_scene();
    const SceneObject* object = scene ? scene->FindPath(path) : nullptr;
    const Vec2 screen = engine->screen_size();
    if (object) {
        for (const UiNode& node : CanvasLayout::Build(*scene, screen)) {
            if (node.object == object) {
                // ToScreen counts y up from the bottom: on a screen 1170 high, 300 up becomes 870
                // down.
                const Vec2 up = CanvasLayout::ToScreen(node, node.size * 0.5f);
                return {up.x, screen.y - up.y};
            }
        }
    }
    ADD_FAILURE() << path << " is not on the screen";
    // ADD_FAILURE does not end the test, so a caller such as Click carries on with this point.
    return {-1, -1};
}

void WindowHarness::ClickAt(Vec2 screen_point) {
    // SDL mouse events are in window points: with a 540 point window on 1080 pixels, x 540 becomes
    // 270.
    const Vec2 point = screen_point * window->window_size() / loop->screen().screen_size();
    for (Uint32 type : {SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONUP}) {
        SDL_Event e{};
        e.type = type;
        e.button.button = SDL_BUTTON_LEFT;
        e.button.x = static_cast<Sint32>(point.x);
        e.button.y = static_cast<Sint32>(point.y);
        e.button.windowID = SDL_GetWindowID(window->native());
        SDL_PushEvent(&e);
    }
    // Press and release are both queued by now, so a single step can take the whole click.
    renderer->set_skip_drawing(true);
    loop->Step(1.0f / 60);
    renderer->set_skip_drawing(false);
}

ScreenPicture WindowHarness::Capture() {
    ScreenPicture picture;
    // A step of zero length takes the picture without moving game time on.
    loop->Step(0, &picture);
    return picture;
}

std::filesystem::path WindowHarness::Save(const ScreenPicture& picture,
                                          const std::string& name) const {
    const std::filesystem::path file = std::filesystem::path(FACEDOWN_SHOT_DIR) / (name + ".png");
    EXPECT_TRUE(WritePng(file, picture));
    std::cout << "screenshot: " << file.string() << '\n';
    return file;
}

void WindowHarness::OpenX11(SDL_SysWMinfo& info, const char* what) {
    Open(270, 585);
    if (IsSkipped())
        return;
    // SDL reads the version from the struct to know its layout, so it is set before the call.
    SDL_VERSION(&info.version);
    ASSERT_TRUE(SDL_GetWindowWMInfo(window->native(), &info)) << SDL_GetError();
    if (info.subsystem != SDL_SYSWM_X11)
        GTEST_SKIP() << what << " needs an X11 window";
}

void WindowHarness::TearDown() {
    // The renderer goes with the engine, while its window is still open.
    loop.reset();
    engine.reset();
    window.reset();
}

}  // namespace fd::testing
