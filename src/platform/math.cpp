#include "platform/math.h"

#include <algorithm>
#include <cmath>

namespace fd {
namespace {

float Wrap360(float degrees) {
    float wrapped = std::fmod(degrees, 360.0f);
    if (wrapped < 0)
        wrapped += 360.0f;
    // fmod can give 360 back for tiny negative inputs after the addition.
    return wrapped >= 360.0f ? 0.0f : wrapped;
}

}  // namespace

Quat QuatFromEuler(const Vec3& degrees) {
    const Vec3 r = glm::radians(degrees);
    const Quat qx = glm::angleAxis(r.x, kRight);
    const Quat qy = glm::angleAxis(r.y, kUp);
    const Quat qz = glm::angleAxis(r.z, kForward);
    return qy * qx * qz;
}

Vec3 EulerFromQuat(const Quat& rotation) {
    const glm::mat3 m = glm::mat3_cast(glm::normalize(rotation));
    // m[column][row]; the rotation is Ry * Rx * Rz.
    const float sx = std::clamp(-m[2][1], -1.0f, 1.0f);
    const float x = std::asin(sx);
    float y = 0;
    float z = 0;
    if (std::abs(sx) < 0.9999f) {
        y = std::atan2(m[2][0], m[2][2]);
        z = std::atan2(m[0][1], m[1][1]);
    } else {
        // Gimbal lock: fold the whole turn about the vertical into y.
        y = std::atan2(-m[0][2], m[0][0]);
    }
    return {Wrap360(glm::degrees(x)), Wrap360(glm::degrees(y)), Wrap360(glm::degrees(z))};
}

}  // namespace fd
