#pragma once

#include <nlohmann/json.hpp>

#include "platform/math.h"

namespace fd {

/// Vectors and colours as JSON arrays, for the automation driver's output.
inline nlohmann::json ToJson(const Vec2& v) {
    return {v.x, v.y};
}
inline nlohmann::json ToJson(const Vec3& v) {
    return {v.x, v.y, v.z};
}
inline nlohmann::json ToJson(const Color& c) {
    return {c.r, c.g, c.b, c.a};
}

}  // namespace fd
