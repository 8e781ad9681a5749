/*
 * Fits the screen rectangle once, in the constructor, and converts points with it afterwards.
 * Window points are scaled to drawable pixels, then shifted by the bars; ToWindowPoint does the
 * reverse. The rectangle counts y from the bottom while points count it from the top, so the
 * conversions derive the top bar's height first.
 */
#include "platform/sdl/letterbox.h"

#include <algorithm>
#include <cmath>

namespace fd {

Letterbox::Letterbox(Vec2 window_size, Vec2 drawable_size, Vec2 proportions)
    : window_(window_size), drawable_(drawable_size) {
    if (drawable_.x <= 0 || drawable_.y <= 0 || proportions.x <= 0 || proportions.y <= 0)
        return;
    // The tighter side sets the scale: proportions 9 by 16 in a 1920 by 1080 drawable give 67.5,
    // so a screen of 608 by 1080 that starts at x = 656.
    const float scale = std::min(drawable_.x / proportions.x, drawable_.y / proportions.y);
    const int width = std::max(1, static_cast<int>(std::lround(proportions.x * scale)));
    const int height = std::max(1, static_cast<int>(std::lround(proportions.y * scale)));
    screen_ = {(static_cast<int>(drawable_.x) - width) / 2,
               (static_cast<int>(drawable_.y) - height) / 2, width, height};
}

Vec2 Letterbox::FromWindowPoint(Vec2 point) const {
    const Vec2 density = window_.x > 0 && window_.y > 0 ? drawable_ / window_ : Vec2{1, 1};
    return FromWindowFraction(drawable_.x > 0 && drawable_.y > 0 ? point * density / drawable_
                                                                 : Vec2{0, 0});
}

Vec2 Letterbox::FromWindowFraction(Vec2 fraction) const {
    // The result is not clamped: a point on the left or top bar comes out negative.
    const Vec2 pixel = fraction * drawable_;
    // The screen's top edge, counted from the drawable's top.
    const float top = drawable_.y - static_cast<float>(screen_.y + screen_.height);
    return {pixel.x - static_cast<float>(screen_.x), pixel.y - top};
}

Vec2 Letterbox::ToWindowPoint(Vec2 screen_point) const {
    const float top = drawable_.y - static_cast<float>(screen_.y + screen_.height);
    const Vec2 pixel = screen_point + Vec2{static_cast<float>(screen_.x), top};
    const Vec2 density = window_.x > 0 && window_.y > 0 ? drawable_ / window_ : Vec2{1, 1};
    return pixel / density;
}

}  // namespace fd
