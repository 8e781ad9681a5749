/*
 * Builds each shape from two parts: a function giving the signed distance from a point to the
 * edge, negative inside, and a box that bounds the shape. The functions capture their data by
 * value, so a shape does not depend on its caller's variables. Line and Polyline share
 * SegmentDistance and subtract half the thickness, which gives round ends and joins, while Star
 * only computes corners and hands them to Polygon.
 */
#include "tools/art/primitives.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace fd::art {
namespace {

constexpr float kTwoPi = 6.28318530718f;

/// Distance from `p` to the segment from `a` to `b`.
float SegmentDistance(Vec2 p, Vec2 a, Vec2 b) {
    const Vec2 ab = b - a;
    const float len2 = Dot(ab, ab);
    // Clamping `t` keeps the nearest point on the segment. When both ends coincide, the distance
    // is to that single point, so a Line of no length draws a dot.
    const float t = len2 > 0 ? std::clamp(Dot(p - a, ab) / len2, 0.0f, 1.0f) : 0.0f;
    return Length(p - (a + ab * t));
}

// Starts from the first point, so `points` must not be empty.
Box PointsBox(const std::vector<Vec2>& points, float margin) {
    Box box{points.front().x, points.front().y, points.front().x, points.front().y};
    for (Vec2 q : points) {
        box = Join(box, {q.x, q.y, q.x, q.y});
    }
    return box.Grown(margin);
}

/// Exact signed distance to a polygon: the nearest edge, negative when the crossing count
/// says the point is inside.
float PolygonDistance(const std::vector<Vec2>& v, Vec2 p) {
    float best = 1e30f;
    bool inside = false;
    // `j` trails `i` and starts at the last point, so the closing edge is covered without
    // repeating the first point.
    for (std::size_t i = 0, j = v.size() - 1; i < v.size(); j = i++) {
        best = std::min(best, SegmentDistance(p, v[j], v[i]));
        // Counting an end at exactly p.y as not above makes a ray through a corner cross once, not
        // twice. A level edge never crosses, so the division below cannot be by zero.
        const bool crosses = (v[i].y > p.y) != (v[j].y > p.y);
        if (crosses && p.x < (v[j].x - v[i].x) * (p.y - v[i].y) / (v[j].y - v[i].y) + v[i].x) {
            inside = !inside;
        }
    }
    return inside ? -best : best;
}

}  // namespace

Shape Circle(Vec2 centre, float radius) {
    return Shape([centre, radius](Vec2 p) { return Length(p - centre) - radius; },
                 Box{centre.x - radius, centre.y - radius, centre.x + radius, centre.y + radius});
}

Shape Ellipse(Vec2 centre, float rx, float ry) {
    // The distance of the scaled circle, corrected by the gradient: exact on the edge.
    return Shape(
        [centre, rx, ry](Vec2 p) {
            const Vec2 q = p - centre;
            // With rx 22 and a point 32 to the right of the centre, k0 is 32/22 and k1 is 32/484,
            // and the result is 10, the true distance. Away from the axes it is an approximation.
            const float k0 = Length({q.x / rx, q.y / ry});
            const float k1 = Length({q.x / (rx * rx), q.y / (ry * ry)});
            // Only the centre gives zero here, where the formula would be 0/0; the nearest edge is
            // the smaller half-width away.
            if (k1 <= 0) {
                return -std::min(rx, ry);
            }
            return k0 * (k0 - 1.0f) / k1;
        },
        Box{centre.x - rx, centre.y - ry, centre.x + rx, centre.y + ry});
}

Shape RoundedRect(const Box& box, float radius) {
    const Vec2 centre{(box.x0 + box.x1) / 2, (box.y0 + box.y1) / 2};
    const Vec2 half{(box.x1 - box.x0) / 2, (box.y1 - box.y0) / 2};
    // A radius above half the shorter side would turn the corners inside out, so it is capped: a
    // 96 by 36 box with radius 22 gets 18.
    const float r = std::min({radius, half.x, half.y});
    return Shape(
        [centre, half, r](Vec2 p) {
            const Vec2 q{std::abs(p.x - centre.x) - half.x + r,
                         std::abs(p.y - centre.y) - half.y + r};
            // Outside the corner arcs' centres this term measures the distance; deeper inside it
            // is 0 and the negative term in the return takes over.
            const float outside = Length({std::max(q.x, 0.0f), std::max(q.y, 0.0f)});
            return outside + std::min(std::max(q.x, q.y), 0.0f) - r;
        },
        box);
}

Shape Polygon(std::vector<Vec2> points) {
    // The bounds must be taken before `points` is moved into the function.
    const Box bounds = PointsBox(points, 0);
    return Shape([v = std::move(points)](Vec2 p) { return PolygonDistance(v, p); }, bounds);
}

Shape Line(Vec2 a, Vec2 b, float thickness) {
    const float r = thickness / 2;
    return Shape([a, b, r](Vec2 p) { return SegmentDistance(p, a, b) - r; }, PointsBox({a, b}, r));
}

Shape Polyline(std::vector<Vec2> points, float thickness) {
    const float r = thickness / 2;
    const Box bounds = PointsBox(points, r);
    return Shape(
        [v = std::move(points), r](Vec2 p) {
            // Starting from the first point lets a single point draw a dot; `points` must not be
            // empty.
            float best = Length(p - v.front());
            for (std::size_t i = 1; i < v.size(); ++i) {
                best = std::min(best, SegmentDistance(p, v[i - 1], v[i]));
            }
            return best - r;
        },
        bounds);
}

Shape Arc(Vec2 centre, float radius, float from, float to, float thickness) {
    const float r = thickness / 2;
    const Vec2 start = OnCircle(centre, radius, from);
    const Vec2 end = OnCircle(centre, radius, to);
    return Shape(
        [=](Vec2 p) {
            const Vec2 q = p - centre;
            // Angle of p measured from `from`, in [0, 2pi).
            float a = std::atan2(q.y, q.x) - from;
            // For an arc from 200 to 340 degrees, a point straight up has an atan2 of -90, so `a`
            // is -290 and wraps to 70, within the sweep of 140.
            a -= kTwoPi * std::floor(a / kTwoPi);
            if (a <= to - from) {
                return std::abs(Length(q) - radius) - r;
            }
            // Beyond the sweep the nearest part is one of the ends, which rounds them.
            return std::min(Length(p - start), Length(p - end)) - r;
        },
        Box{centre.x - radius - r, centre.y - radius - r, centre.x + radius + r,
            centre.y + radius + r});
}

Shape Star(Vec2 centre, float outer, float inner, int points, float radians) {
    std::vector<Vec2> v;
    for (int i = 0; i < points * 2; ++i) {
        const float angle =
            radians + static_cast<float>(i) * kTwoPi / static_cast<float>(points * 2);
        // Even corners are tips and odd ones are notches, so five points make ten corners 36
        // degrees apart.
        v.push_back(OnCircle(centre, i % 2 == 0 ? outer : inner, angle));
    }
    return Polygon(std::move(v));
}

// Returns segments + 1 points; `segments` must be at least 1, as it divides.
std::vector<Vec2> CurvePoints(Vec2 a, Vec2 control, Vec2 b, int segments) {
    std::vector<Vec2> v;
    for (int i = 0; i <= segments; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(segments);
        const float u = 1 - t;
        // The weights add up to 1. Halfway they are 1/4, 1/2 and 1/4, so the curve goes only half
        // of the way from the chord's middle to `control`.
        v.push_back(a * (u * u) + control * (2 * u * t) + b * (t * t));
    }
    return v;
}

}  // namespace fd::art
