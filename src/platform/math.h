#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace fd {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Quat = glm::quat;

/// A colour as four fractions: red, green, blue, opacity.
using Color = glm::vec4;

/// World axes. Objects look along their local +z with +y up and +x to their right.
inline constexpr Vec3 kUp{0, 1, 0};
inline constexpr Vec3 kForward{0, 0, 1};
inline constexpr Vec3 kRight{1, 0, 0};

/// The rotation of Euler angles in degrees, applied about z, then x, then y.
Quat QuatFromEuler(const Vec3& degrees);

/// Euler angles in degrees of a rotation, each in [0, 360), with x read within ±90°, so that a
/// rotation made only about z reads back as that z.
Vec3 EulerFromQuat(const Quat& rotation);

}  // namespace fd
