/*
 * Builds colour functions that capture their arguments by value, so a Paint can outlive the call
 * that made it.
 */
#include "tools/art/paint.h"

#include <algorithm>

namespace fd::art {

Paint LinearGradient(Vec2 a, Rgba from, Vec2 b, Rgba to) {
    const Vec2 ab = b - a;
    // The floor avoids dividing by zero when both points coincide; `from` then fills everything.
    const float len2 = std::max(Dot(ab, ab), 1e-6f);
    return [=](Vec2 p) { return Mix(from, to, std::clamp(Dot(p - a, ab) / len2, 0.0f, 1.0f)); };
}

Paint RadialGradient(Vec2 centre, float radius, Rgba inner, Rgba outer) {
    return [=](Vec2 p) {
        return Mix(inner, outer, std::clamp(Length(p - centre) / radius, 0.0f, 1.0f));
    };
}

}  // namespace fd::art
