/*
 * Turns shapes into blended pixels. Fill and Erase hand Cover a small blend function; Cover maps
 * the shape's bounds to pixels through the current view, works out how much of each pixel is
 * covered and calls the function there. Pixels stay premultiplied by alpha in between, and only
 * At, which ToRgba8 also uses, turns them back to straight alpha.
 */
#include "tools/art/canvas.h"

#include <algorithm>
#include <cmath>

namespace fd::art {
namespace {

Rgba Premultiplied(Rgba c) {
    return {c.r * c.a, c.g * c.a, c.b * c.a, c.a};
}

void BlendOver(Rgba& dst, Rgba src, float coverage) {
    const Rgba s = Premultiplied(WithAlpha(src, src.a * coverage));
    const float keep = 1 - s.a;
    dst = {s.r + dst.r * keep, s.g + dst.g * keep, s.b + dst.b * keep, s.a + dst.a * keep};
}

std::uint8_t ToByte(float v) {
    return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
}

}  // namespace

// Negative sizes become 0. The pixel count reads width_ and height_, so both must stay declared
// before pixels_.
Canvas::Canvas(int width, int height, float scale)
    : width_(std::max(width, 0)),
      height_(std::max(height, 0)),
      scale_(scale),
      pixels_(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_),
              Rgba{0, 0, 0, 0}) {}

// Changes only how later shapes map to pixels; what is already drawn stays put. The scale must not
// be zero, as Cover divides by it.
void Canvas::SetView(Vec2 origin, float scale) {
    origin_ = origin;
    scale_ = scale;
}

void Canvas::Clear(Rgba colour) {
    std::fill(pixels_.begin(), pixels_.end(), Premultiplied(colour));
}

template <typename Blend>
void Canvas::Cover(const Shape& shape, Blend blend) {
    // One pixel of margin holds the antialiased fringe.
    const Box& b = shape.bounds();
    // Clamping to the picture leaves an empty range for a shape wholly outside it, so the loops
    // below do nothing.
    const int x0 = std::max(0, static_cast<int>(std::floor((b.x0 - origin_.x) * scale_)) - 1);
    const int y0 = std::max(0, static_cast<int>(std::floor((b.y0 - origin_.y) * scale_)) - 1);
    const int x1 = std::min(width_, static_cast<int>(std::ceil((b.x1 - origin_.x) * scale_)) + 1);
    const int y1 = std::min(height_, static_cast<int>(std::ceil((b.y1 - origin_.y) * scale_)) + 1);
    const auto centre = [this](float x, float y) {
        return Vec2{origin_.x + x / scale_, origin_.y + y / scale_};
    };
    for (int ty = y0; ty < y1; ty += kTile) {
        for (int tx = x0; tx < x1; tx += kTile) {
            const int ex = std::min(tx + kTile, x1);
            const int ey = std::min(ty + kTile, y1);
            // One distance at the tile's middle settles a tile that is wholly in or out. The
            // slack allows for distances that are only close to exact away from the edge.
            const float reach = 0.75f * static_cast<float>(kTile) + 1.0f;
            const float mid = shape.Distance(centre(0.5f * static_cast<float>(tx + ex),
                                                    0.5f * static_cast<float>(ty + ey))) *
                              scale_;
            // With 8-pixel tiles reach is 7 and the limit 10.5 pixels, well over the 5.7 from a
            // tile's middle to its corner.
            if (mid > 1.5f * reach) {
                continue;
            }
            const bool inside = mid < -1.5f * reach;
            for (int y = ty; y < ey; ++y) {
                for (int x = tx; x < ex; ++x) {
                    const Vec2 p =
                        centre(static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f);
                    // Distance is negative inside the shape. A pixel centred on the edge gets 0.5,
                    // and the value reaches 1 half a pixel inside and 0 half a pixel outside.
                    const float coverage =
                        inside ? 1.0f : std::clamp(0.5f - shape.Distance(p) * scale_, 0.0f, 1.0f);
                    if (coverage > 0) {
                        blend(pixels_[static_cast<std::size_t>(y) * width_ + x], p, coverage);
                    }
                }
            }
        }
    }
}

void Canvas::Fill(const Shape& shape, Rgba colour) {
    Cover(shape, [colour](Rgba& dst, Vec2, float coverage) { BlendOver(dst, colour, coverage); });
}

void Canvas::Fill(const Shape& shape, const Paint& paint) {
    Cover(shape,
          [&paint](Rgba& dst, Vec2 p, float coverage) { BlendOver(dst, paint(p), coverage); });
}

void Canvas::Erase(const Shape& shape) {
    Cover(shape, [](Rgba& dst, Vec2, float coverage) {
        const float keep = 1 - coverage;
        dst = {dst.r * keep, dst.g * keep, dst.b * keep, dst.a * keep};
    });
}

Rgba Canvas::At(int x, int y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) {
        return {0, 0, 0, 0};
    }
    const Rgba p = pixels_[static_cast<std::size_t>(y) * width_ + x];
    // A fully transparent pixel has no colour to recover, and dividing by its alpha would divide
    // by zero.
    if (p.a <= 0) {
        return {0, 0, 0, 0};
    }
    return {p.r / p.a, p.g / p.a, p.b / p.a, p.a};
}

std::vector<std::uint8_t> Canvas::ToRgba8() const {
    std::vector<std::uint8_t> out;
    out.reserve(pixels_.size() * 4);
    for (int y = 0; y < height_; ++y) {
        for (int x = 0; x < width_; ++x) {
            const Rgba c = At(x, y);
            out.insert(out.end(), {ToByte(c.r), ToByte(c.g), ToByte(c.b), ToByte(c.a)});
        }
    }
    return out;
}

}  // namespace fd::art
