#pragma once

#include <LinearMath/btQuaternion.h>
#include <LinearMath/btTransform.h>
#include <LinearMath/btVector3.h>

#include "platform/math.h"

namespace fd {

/// Conversions between the engine's vectors and rotations and the physics library's.
inline btVector3 ToBullet(const Vec3& v) {
    return {v.x, v.y, v.z};
}
inline btQuaternion ToBullet(const Quat& q) {
    return {q.x, q.y, q.z, q.w};
}
inline Vec3 FromBullet(const btVector3& v) {
    return {v.x(), v.y(), v.z()};
}
inline Quat FromBullet(const btQuaternion& q) {
    return {q.w(), q.x(), q.y(), q.z()};
}
inline btTransform ToBullet(const Vec3& position, const Quat& rotation) {
    return btTransform(ToBullet(rotation), ToBullet(position));
}

}  // namespace fd
