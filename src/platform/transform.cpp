/*
 * Converts between a scene object's stored local values and world space by walking up its parents.
 * Nothing is cached: each world query recomputes the chain, so a parent's move shows at once.
 */
#include "platform/transform.h"

#include <glm/gtc/matrix_transform.hpp>

#include "platform/scene_object.h"

namespace fd {

const Transform* Transform::parent() const {
    const SceneObject* p = owner_.parent();
    return p ? &p->transform() : nullptr;
}

glm::mat4 Transform::LocalToWorld() const {
    // Applied right to left: scale, rotation, then translation. With scale 2 and position (5, 0,
    // 0), the point (1, 0, 0) lands at (7, 0, 0).
    glm::mat4 local = glm::translate(glm::mat4(1), local_position_) *
                      glm::mat4_cast(local_rotation_) * glm::scale(glm::mat4(1), local_scale_);
    const Transform* p = parent();
    return p ? p->LocalToWorld() * local : local;
}

Vec3 Transform::position() const {
    const Transform* p = parent();
    return p ? Vec3(p->LocalToWorld() * glm::vec4(local_position_, 1)) : local_position_;
}

void Transform::set_position(const Vec3& world) {
    const Transform* p = parent();
    // Needs an invertible parent matrix, so no zero scale above this object.
    local_position_ = p ? Vec3(glm::inverse(p->LocalToWorld()) * glm::vec4(world, 1)) : world;
}

Quat Transform::rotation() const {
    const Transform* p = parent();
    return p ? glm::normalize(p->rotation() * local_rotation_) : local_rotation_;
}

void Transform::set_rotation(const Quat& world) {
    const Transform* p = parent();
    local_rotation_ = glm::normalize(p ? glm::inverse(p->rotation()) * world : world);
}

void Transform::Rotate(const Vec3& own_axis, float degrees) {
    // Multiplying on the right turns about the object's own axis; on the left it would be the
    // parent's.
    local_rotation_ = glm::normalize(
        local_rotation_ * glm::angleAxis(glm::radians(degrees), glm::normalize(own_axis)));
}

void Transform::LookAt(const Vec3& target, const Vec3& up) {
    const Vec3 offset = target - position();
    if (glm::length(offset) < 1e-6f)
        return;
    const Vec3 forward = glm::normalize(offset);
    Vec3 right = glm::cross(up, forward);
    // Looking straight along `up` leaves no sideways direction, so the world's forward axis stands
    // in for it.
    if (glm::length(right) < 1e-6f)
        right = glm::cross(kForward, forward);
    right = glm::normalize(right);
    const Vec3 true_up = glm::cross(forward, right);
    set_rotation(glm::quat_cast(glm::mat3(right, true_up, forward)));
}

}  // namespace fd
