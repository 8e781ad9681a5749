#pragma once

#include <memory>
#include <string>

#include "platform/asset_store.h"
#include "platform/math.h"

struct SDL_Window;

namespace fd {

/// How to open the game window.
struct WindowOptions {
    std::string title = "Facedown";
    // The window's class (X11) or application id (Wayland): the desktop finds the game's entry,
    // icon and launcher by it, so it must stay the desktop file's StartupWMClass.
    std::string window_class = "facedown";
    int width = 540;  // points; a size too big for the screen is scaled down, shape kept
    int height = 1170;
    bool size_given = false;  // an asked-for size that does not fit is logged
    bool fullscreen = false;
    bool hidden = false;  // for tests and measurements that need no visible window
    bool vsync = true;
};

/// Whether SDL's video driver `driver` shows the player anything: SDL falls back to its
/// invisible "offscreen" driver when there is no display, which is only wanted when asked for
/// by name in `requested` (the SDL_VIDEODRIVER variable; null when unset).
bool IsVisibleVideoDriver(const char* driver, const char* requested);

/// A resizable, high-density-aware SDL window with an OpenGL ES 3.0 context current on the
/// thread that opened it. Closing it leaves the rest of SDL (audio) running.
class SdlWindow {
  public:
    /// Opens a window; null, with the reason in `error`, when there is no display or no
    /// OpenGL ES 3.0.
    static std::unique_ptr<SdlWindow> Open(const WindowOptions& options, std::string* error);
    ~SdlWindow();
    SdlWindow(const SdlWindow&) = delete;
    SdlWindow& operator=(const SdlWindow&) = delete;

    /// Size in points (what mouse positions are measured in).
    Vec2 window_size() const;
    /// Size in pixels of what the renderer draws into.
    Vec2 drawable_size() const;
    /// Shows the frame just drawn.
    void Swap();
    /// Minimises the window to the desktop's task bar.
    void Minimize();
    /// Shows `texture` as the window's icon where the desktop draws one; a texture without
    /// pixels leaves the icon as it is.
    void SetIcon(Texture& texture);
    /// The SDL window itself.
    SDL_Window* native() const { return window_; }

  private:
    SdlWindow(SDL_Window* window, void* context) : window_(window), context_(context) {}

    SDL_Window* window_;
    void* context_;
};

}  // namespace fd
