#pragma once

#include <cstdint>
#include <vector>

#include "tools/art/paint.h"
#include "tools/art/rgba.h"
#include "tools/art/shape.h"

namespace fd::art {

/// A picture being drawn: RGBA pixels that shapes are blended onto with antialiased edges.
/// Shapes are given in design units; `scale` pixels make one unit, so a drawing written for
/// one size renders at any other, and a view can frame any part of a drawing.
class Canvas {
  public:
    /// A transparent picture of `width` by `height` pixels.
    Canvas(int width, int height, float scale = 1.0f);

    /// Width in pixels.
    int width() const { return width_; }
    /// Height in pixels.
    int height() const { return height_; }
    /// Pixels per design unit.
    float scale() const { return scale_; }
    /// The design point at the picture's top left corner.
    Vec2 origin() const { return origin_; }
    /// Frames the design from `origin` (at the top left) at `scale` pixels per unit from now on.
    void SetView(Vec2 origin, float scale);

    /// Paints every pixel with `colour`, replacing what was there.
    void Clear(Rgba colour);
    /// Blends `colour` over the region, each pixel weighted by how much of it the region covers.
    void Fill(const Shape& shape, Rgba colour);
    /// As Fill, with the colour taken from `paint` at each pixel's centre.
    void Fill(const Shape& shape, const Paint& paint);
    /// Makes the region transparent, edges partly so.
    void Erase(const Shape& shape);

    /// The colour of a pixel, straight alpha; (0, 0) is the top left.
    Rgba At(int x, int y) const;
    /// All pixels as 8-bit RGBA rows from the top, straight alpha.
    std::vector<std::uint8_t> ToRgba8() const;

  private:
    /// Calls `blend(pixel, coverage)` for each pixel the region touches.
    template <typename Blend>
    void Cover(const Shape& shape, Blend blend);

    static constexpr int kTile = 8;  // pixels per side of the blocks Cover settles at once

    int width_;
    int height_;
    float scale_;
    Vec2 origin_;
    std::vector<Rgba> pixels_;  // premultiplied by alpha, so blending is a plain sum
};

}  // namespace fd::art
