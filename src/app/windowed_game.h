#pragma once

#include <memory>
#include <string>

#include "app/launch_options.h"
#include "platform/engine.h"
#include "platform/gl/gl_renderer.h"
#include "platform/local_host_connection.h"
#include "platform/sdl/sdl_window.h"
#include "platform/sdl/window_loop.h"

namespace fd {

/// The game put together as the program runs it: the window, the GL renderer, the engine with
/// sound and the device's services, the desktop's host for rewarded videos, the game's scenes,
/// and the loop that drives them.
class WindowedGame {
  public:
    /// Opens the window and builds the rest, with "menu" due to load on the first frame; null,
    /// with the reason in `error`, when there is no usable display.
    static std::unique_ptr<WindowedGame> Open(const LaunchOptions& options, std::string* error);
    ~WindowedGame();

    /// The engine running the game.
    Engine& engine() { return *engine_; }
    /// The engine's renderer.
    GlRenderer& renderer() { return *renderer_; }
    /// The loop that drives the window and the engine.
    WindowLoop& loop() { return *loop_; }

  private:
    WindowedGame() = default;

    // Declared so that the engine goes before the window whose GL context it draws with.
    std::unique_ptr<SdlWindow> window_;
    GlRenderer* renderer_ = nullptr;
    std::unique_ptr<Engine> engine_;
    std::unique_ptr<LocalHostConnection> host_;  // ends before the engine
    std::unique_ptr<WindowLoop> loop_;
};

}  // namespace fd
