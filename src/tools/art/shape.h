#pragma once

#include <functional>
#include <vector>

#include "tools/art/vec2.h"

namespace fd::art {

/// An axis-aligned rectangle from (x0, y0) to (x1, y1) in design units.
struct Box {
    float x0 = 0;
    float y0 = 0;
    float x1 = 0;
    float y1 = 0;

    /// The box enlarged by `margin` on every side (shrunk when negative).
    Box Grown(float margin) const { return {x0 - margin, y0 - margin, x1 + margin, y1 + margin}; }
};

/// The smallest box holding both boxes.
Box Join(const Box& a, const Box& b);

/// The part two boxes share; empty boxes have x1 <= x0 or y1 <= y0.
Box Overlap(const Box& a, const Box& b);

/// A filled region given by its signed distance: negative inside, positive outside, in design
/// units. Antialiasing reads the distance near the edge, so it must be close to exact there.
class Shape {
  public:
    /// The signed distance from a point to the region's edge.
    using DistanceFn = std::function<float(Vec2)>;

    /// A region from its distance function and a box that holds all of it.
    Shape(DistanceFn distance, Box bounds);

    /// Signed distance from `p` to the edge.
    float Distance(Vec2 p) const { return distance_(p); }
    /// A box holding every point of the region.
    const Box& bounds() const { return bounds_; }

  private:
    DistanceFn distance_;
    Box bounds_;
};

/// Every point of either region.
Shape Union(const Shape& a, const Shape& b);

/// Every point of any of the regions; `shapes` must not be empty.
Shape Union(const std::vector<Shape>& shapes);

/// The points the two regions share.
Shape Intersect(const Shape& a, const Shape& b);

/// The points of `a` that are not in `b`.
Shape Subtract(const Shape& a, const Shape& b);

/// The region enlarged by `amount` all round (shrunk when negative); corners round off.
Shape Grow(const Shape& shape, float amount);

/// A band of `width` along the inside of the region's edge.
Shape InnerRing(const Shape& shape, float width);

/// The region moved by `offset`.
Shape Translate(const Shape& shape, Vec2 offset);

/// The region turned by `radians` about `pivot` (clockwise on screen).
Shape Rotate(const Shape& shape, Vec2 pivot, float radians);

}  // namespace fd::art
