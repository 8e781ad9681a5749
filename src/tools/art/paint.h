#pragma once

#include <functional>

#include "tools/art/rgba.h"
#include "tools/art/vec2.h"

namespace fd::art {

/// The colour to fill with at each point, for gradients and patterns.
using Paint = std::function<Rgba(Vec2)>;

/// A blend from `from` at point `a` to `to` at point `b`, constant across that direction.
Paint LinearGradient(Vec2 a, Rgba from, Vec2 b, Rgba to);

/// A blend from `inner` at `centre` to `outer` at `radius` and beyond.
Paint RadialGradient(Vec2 centre, float radius, Rgba inner, Rgba outer);

}  // namespace fd::art
