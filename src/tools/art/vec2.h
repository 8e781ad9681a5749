#pragma once

#include <cmath>

namespace fd::art {

/// A point or direction on the drawing plane, in design units with y pointing down.
struct Vec2 {
    float x = 0;
    float y = 0;
};

inline Vec2 operator+(Vec2 a, Vec2 b) {
    return {a.x + b.x, a.y + b.y};
}
inline Vec2 operator-(Vec2 a, Vec2 b) {
    return {a.x - b.x, a.y - b.y};
}
inline Vec2 operator*(Vec2 a, float s) {
    return {a.x * s, a.y * s};
}
inline Vec2 operator*(float s, Vec2 a) {
    return a * s;
}

/// The dot product of two vectors.
inline float Dot(Vec2 a, Vec2 b) {
    return a.x * b.x + a.y * b.y;
}

/// The length of a vector.
inline float Length(Vec2 a) {
    return std::sqrt(Dot(a, a));
}

/// `a` turned by `radians` (clockwise on screen, since y points down).
inline Vec2 Rotated(Vec2 a, float radians) {
    const float c = std::cos(radians);
    const float s = std::sin(radians);
    return {a.x * c - a.y * s, a.x * s + a.y * c};
}

/// The point at `radians` on a circle (0 points right, growing clockwise on screen).
inline Vec2 OnCircle(Vec2 centre, float radius, float radians) {
    return {centre.x + radius * std::cos(radians), centre.y + radius * std::sin(radians)};
}

/// Degrees to radians, for readable angles in drawing code.
inline constexpr float Deg(float degrees) {
    return degrees * 3.14159265358979f / 180.0f;
}

}  // namespace fd::art
