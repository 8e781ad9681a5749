#pragma once

#include "platform/gl/pixel_rect.h"
#include "platform/math.h"

namespace fd {

/// The game screen inside a window: the largest centred rectangle of the canvas's proportions
/// within the drawable, black bars around it. Maps window points into that screen.
class Letterbox {
  public:
    /// No window yet: an empty screen.
    Letterbox() = default;
    /// A screen of `proportions` (width, height) fitted into a window of `window_size` points
    /// whose drawable has `drawable_size` pixels (more than the points on high-density screens).
    Letterbox(Vec2 window_size, Vec2 drawable_size, Vec2 proportions);

    /// The screen, in drawable pixels from the bottom left.
    const PixelRect& screen() const { return screen_; }
    /// The screen's size in pixels.
    Vec2 screen_size() const { return {screen_.width, screen_.height}; }
    /// The whole drawable's size in pixels.
    Vec2 drawable_size() const { return drawable_; }
    /// A window point (points from the top left) in screen pixels from the screen's top left.
    Vec2 FromWindowPoint(Vec2 point) const;
    /// A point given as fractions of the window (0 to 1 from the top left), in screen pixels.
    Vec2 FromWindowFraction(Vec2 fraction) const;
    /// A screen point (pixels from the screen's top left) as a window point: where a finger
    /// must land to touch it.
    Vec2 ToWindowPoint(Vec2 screen_point) const;

  private:
    Vec2 window_{0, 0};
    Vec2 drawable_{0, 0};
    PixelRect screen_;
};

}  // namespace fd
