#pragma once

#include "platform/gl/pixel_rect.h"
#include "platform/math.h"

namespace fd {

/// The game screen inside a window: the whole drawable, whatever its proportions. Maps window
/// points into screen pixels.
class WindowScreen {
  public:
    /// No window yet: an empty screen.
    WindowScreen() = default;
    /// The screen of a window of `window_size` points whose drawable has `drawable_size`
    /// pixels (more than the points on high-density screens).
    WindowScreen(Vec2 window_size, Vec2 drawable_size);

    /// The screen, in drawable pixels from the bottom left.
    PixelRect screen() const;
    /// The screen's size in pixels.
    Vec2 screen_size() const { return drawable_; }
    /// A window point (points from the top left) in screen pixels from the top left.
    Vec2 FromWindowPoint(Vec2 point) const;
    /// A point given as fractions of the window (0 to 1 from the top left), in screen pixels.
    Vec2 FromWindowFraction(Vec2 fraction) const { return fraction * drawable_; }
    /// A screen point (pixels from the top left) as a window point: where a finger must land
    /// to touch it.
    Vec2 ToWindowPoint(Vec2 screen_point) const;

  private:
    Vec2 window_{0, 0};
    Vec2 drawable_{0, 0};
};

}  // namespace fd
