/*
 * Turns a requested size and the desktop's bounds into a window's position and size, leaving the
 * position empty when the bounds it needs are missing or empty.
 */
#include "platform/sdl/window_placement.h"

#include <algorithm>

namespace fd {
namespace {

// Room left for the title bar and borders that the system adds round the window.
constexpr float kRoom = 0.92f;

}  // namespace

WindowPlacement WindowPlacement::Of(const WindowRequest& request,
                                    std::optional<DesktopRect> display,
                                    std::optional<DesktopRect> usable) {
    WindowPlacement p;
    // At least 1 each way, because both sizes are divisors in the scale below.
    p.width = std::max(1, request.width);
    p.height = std::max(1, request.height);
    if (request.fullscreen && display && display->width > 0 && display->height > 0) {
        p.x = display->x;
        p.y = display->y;
        p.width = display->width;
        p.height = display->height;
        return p;
    }
    if (request.fullscreen || !usable || usable->width <= 0 || usable->height <= 0)
        return p;
    // The 1.0 cap means a window is never enlarged. A 540x1170 request in a 1920x1040 area at 0,0
    // scales by about 0.818 to 441x956, placed at 739,42.
    const float scale =
        std::min({1.0f, kRoom * static_cast<float>(usable->width) / static_cast<float>(p.width),
                  kRoom * static_cast<float>(usable->height) / static_cast<float>(p.height)});
    p.width = std::max(1, static_cast<int>(static_cast<float>(p.width) * scale));
    p.height = std::max(1, static_cast<int>(static_cast<float>(p.height) * scale));
    p.x = usable->x + (usable->width - p.width) / 2;
    p.y = usable->y + (usable->height - p.height) / 2;
    return p;
}

}  // namespace fd
