#pragma once

#include <SDL.h>

namespace fd::bench {

/// The least a program can do to show OpenGL ES: an SDL window of the game's default size with
/// a 3.0 context, no vsync. The measuring floor for start-up and frame time.
struct FloorWindow {
    SDL_Window* window = nullptr;
    SDL_GLContext context = nullptr;

    /// Opens the window; false when there is no display.
    bool Open();
    ~FloorWindow();
};

}  // namespace fd::bench
