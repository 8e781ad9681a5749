/*
 * Builds regions out of simpler ones. Each operation returns a new Shape whose distance function
 * captures copies of its operands and calls theirs, so a composed shape is a tree of nested calls
 * walked for each sampled point. The box is worked out up front, when the shape is made, and must
 * hold the whole region; it may be larger than needed, as in Subtract and InnerRing, which keep
 * the operand's box.
 */
#include "tools/art/shape.h"

#include <algorithm>
#include <array>
#include <utility>

namespace fd::art {

Box Join(const Box& a, const Box& b) {
    return {std::min(a.x0, b.x0), std::min(a.y0, b.y0), std::max(a.x1, b.x1), std::max(a.y1, b.y1)};
}

Box Overlap(const Box& a, const Box& b) {
    return {std::max(a.x0, b.x0), std::max(a.y0, b.y0), std::min(a.x1, b.x1), std::min(a.y1, b.y1)};
}

Shape::Shape(DistanceFn distance, Box bounds) : distance_(std::move(distance)), bounds_(bounds) {}

Shape Union(const Shape& a, const Shape& b) {
    return Shape([a, b](Vec2 p) { return std::min(a.Distance(p), b.Distance(p)); },
                 Join(a.bounds(), b.bounds()));
}

Shape Union(const std::vector<Shape>& shapes) {
    Box bounds = shapes.front().bounds();
    for (const Shape& s : shapes) {
        bounds = Join(bounds, s.bounds());
    }
    return Shape(
        [shapes](Vec2 p) {
            float d = shapes.front().Distance(p);
            for (const Shape& s : shapes) {
                d = std::min(d, s.Distance(p));
            }
            return d;
        },
        bounds);
}

Shape Intersect(const Shape& a, const Shape& b) {
    return Shape([a, b](Vec2 p) { return std::max(a.Distance(p), b.Distance(p)); },
                 Overlap(a.bounds(), b.bounds()));
}

Shape Subtract(const Shape& a, const Shape& b) {
    return Shape([a, b](Vec2 p) { return std::max(a.Distance(p), -b.Distance(p)); }, a.bounds());
}

Shape Grow(const Shape& shape, float amount) {
    return Shape([shape, amount](Vec2 p) { return shape.Distance(p) - amount; },
                 shape.bounds().Grown(std::max(amount, 0.0f)));
}

Shape InnerRing(const Shape& shape, float width) {
    return Shape(
        [shape, width](Vec2 p) {
            const float d = shape.Distance(p);
            // The larger value wins, so a point must be inside the region and within `width` of
            // its edge. At width 5, d = -3 gives max(-3, -2) = -2, in the band; d = -8 gives
            // max(-8, 3) = 3, in the hollow.
            return std::max(d, -d - width);
        },
        shape.bounds());
}

Shape Translate(const Shape& shape, Vec2 offset) {
    const Box& b = shape.bounds();
    // Moving the region by `offset` is the same as sampling the old one at the point moved back.
    return Shape([shape, offset](Vec2 p) { return shape.Distance(p - offset); },
                 {b.x0 + offset.x, b.y0 + offset.y, b.x1 + offset.x, b.y1 + offset.y});
}

Shape Rotate(const Shape& shape, Vec2 pivot, float radians) {
    const Box& b = shape.bounds();
    const std::array<Vec2, 4> corners{{{b.x0, b.y0}, {b.x1, b.y0}, {b.x0, b.y1}, {b.x1, b.y1}}};
    // Starts inside out, so that the first Join yields exactly the first corner.
    Box turned{1e9f, 1e9f, -1e9f, -1e9f};
    for (Vec2 c : corners) {
        const Vec2 q = pivot + Rotated(c - pivot, radians);
        turned = Join(turned, {q.x, q.y, q.x, q.y});
    }
    return Shape([shape, pivot,
                  radians](Vec2 p) { return shape.Distance(pivot + Rotated(p - pivot, -radians)); },
                 turned);
}

}  // namespace fd::art
