/*
 * Converts between window points and drawable pixels by the ratio of the two sizes, taken
 * separately for each axis.
 */
#include "platform/sdl/window_screen.h"

#include <cmath>

namespace fd {

WindowScreen::WindowScreen(Vec2 window_size, Vec2 drawable_size)
    : window_(glm::max(window_size, Vec2{0, 0})), drawable_(glm::max(drawable_size, Vec2{0, 0})) {}

PixelRect WindowScreen::screen() const {
    return {0, 0, static_cast<int>(std::lround(drawable_.x)),
            static_cast<int>(std::lround(drawable_.y))};
}

Vec2 WindowScreen::FromWindowPoint(Vec2 point) const {
    const Vec2 density = window_.x > 0 && window_.y > 0 ? drawable_ / window_ : Vec2{1, 1};
    return point * density;
}

Vec2 WindowScreen::ToWindowPoint(Vec2 screen_point) const {
    // The drawable is checked too, since the density is a divisor here. With 400x300 points and
    // 800x600 pixels, pixel 20,40 becomes point 10,20.
    const Vec2 density = window_.x > 0 && window_.y > 0 && drawable_.x > 0 && drawable_.y > 0
                             ? drawable_ / window_
                             : Vec2{1, 1};
    return screen_point / density;
}

}  // namespace fd
