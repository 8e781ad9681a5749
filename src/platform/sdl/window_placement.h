#pragma once

#include <optional>

namespace fd {

/// A rectangle of the desktop, in points.
struct DesktopRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

/// What a window asks of the desktop.
struct WindowRequest {
    int width = 540;
    int height = 1170;
    bool fullscreen = false;
};

/// Where a window goes: a fullscreen window covers the whole display, whether or not a window
/// manager enlarges it; any other window keeps its proportions and is scaled down, when it is
/// larger, to fit the usable area (title bar included), centred in it. Without known bounds
/// the request is kept, centred by the system.
struct WindowPlacement {
    std::optional<int> x;  // none: let the system centre it
    std::optional<int> y;
    int width = 0;
    int height = 0;

    /// Places `request` on a display of `display` bounds whose usable part is `usable`.
    static WindowPlacement Of(const WindowRequest& request, std::optional<DesktopRect> display,
                              std::optional<DesktopRect> usable);
};

}  // namespace fd
