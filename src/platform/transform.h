#pragma once

#include "platform/math.h"

namespace fd {

class SceneObject;

/// Position, rotation and scale of a scene object, relative to its parent.
class Transform {
  public:
    explicit Transform(SceneObject& owner) : owner_(owner) {}

    /// World position.
    Vec3 position() const;
    /// Moves the object to a world position, whatever its parent.
    void set_position(const Vec3& world);
    /// Position relative to the parent.
    const Vec3& local_position() const { return local_position_; }
    void set_local_position(const Vec3& local) { local_position_ = local; }

    /// World rotation.
    Quat rotation() const;
    void set_rotation(const Quat& world);
    const Quat& local_rotation() const { return local_rotation_; }
    void set_local_rotation(const Quat& local) { local_rotation_ = glm::normalize(local); }

    /// World rotation as Euler angles in degrees, each in [0, 360) (z, then x, then y).
    Vec3 euler_angles() const { return EulerFromQuat(rotation()); }
    void set_euler_angles(const Vec3& degrees) { set_rotation(QuatFromEuler(degrees)); }

    /// Scale relative to the parent.
    const Vec3& local_scale() const { return local_scale_; }
    void set_local_scale(const Vec3& scale) { local_scale_ = scale; }

    /// Turns the object by `degrees` about one of its own axes.
    void Rotate(const Vec3& own_axis, float degrees);
    /// Turns the object so its forward axis points at `target`, keeping `up` as up where it can.
    void LookAt(const Vec3& target, const Vec3& up = kUp);

    /// Direction of the object's own +z, +y and +x in the world.
    Vec3 forward() const { return rotation() * kForward; }
    Vec3 up() const { return rotation() * kUp; }
    Vec3 right() const { return rotation() * kRight; }

    /// Local-to-world matrix, scale included.
    glm::mat4 LocalToWorld() const;

  private:
    const Transform* parent() const;

    SceneObject& owner_;
    Vec3 local_position_{0, 0, 0};
    Quat local_rotation_{1, 0, 0, 0};
    Vec3 local_scale_{1, 1, 1};
};

}  // namespace fd
