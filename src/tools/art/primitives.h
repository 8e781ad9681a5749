#pragma once

#include <vector>

#include "tools/art/shape.h"

namespace fd::art {

/// A disc.
Shape Circle(Vec2 centre, float radius);

/// An axis-aligned ellipse with half-widths `rx` and `ry`.
Shape Ellipse(Vec2 centre, float rx, float ry);

/// A rectangle whose corners are rounded with `radius` (0 for sharp corners).
Shape RoundedRect(const Box& box, float radius);

/// A filled polygon; the points go round its edge in either direction and may make it concave.
Shape Polygon(std::vector<Vec2> points);

/// A stroke of `thickness` from `a` to `b` with round ends.
Shape Line(Vec2 a, Vec2 b, float thickness);

/// A stroke of `thickness` through `points` with round ends and joins.
Shape Polyline(std::vector<Vec2> points, float thickness);

/// A stroke of `thickness` along the circle from angle `from` to `to` (radians, clockwise on
/// screen, `to` greater than `from`), with round ends.
Shape Arc(Vec2 centre, float radius, float from, float to, float thickness);

/// A star of `points` tips between radii `inner` and `outer`, the first tip at `radians`.
Shape Star(Vec2 centre, float outer, float inner, int points, float radians);

/// Points along the quadratic curve from `a` to `b` pulled towards `control`, ends included.
std::vector<Vec2> CurvePoints(Vec2 a, Vec2 control, Vec2 b, int segments);

}  // namespace fd::art
