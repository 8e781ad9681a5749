#pragma once

#include <memory>

#include <BulletDynamics/Dynamics/btDiscreteDynamicsWorld.h>
#include <BulletDynamics/Dynamics/btRigidBody.h>
#include <LinearMath/btDefaultMotionState.h>

#include "platform/math.h"
#include "platform/physics/bullet_shape.h"

namespace fd {

class RigidBody;
class SceneObject;

/// One object's body in the physics library: dynamic when the object has a RigidBody, fixed
/// otherwise. It copies the object's settings in before each step and the pose out after.
class BulletBody {
  public:
    explicit BulletBody(SceneObject& object);
    ~BulletBody();
    BulletBody(const BulletBody&) = delete;
    BulletBody& operator=(const BulletBody&) = delete;

    /// The object the body belongs to.
    SceneObject& object() const { return object_; }
    /// Joins or leaves `world` with the object's active state and takes in its settings, its
    /// velocities and any move of its transform.
    void PushTo(btDiscreteDynamicsWorld& world);
    /// Caps the spin at the rigid body's maximum angular speed.
    void ClampSpin();
    /// Writes a moving body's pose and velocities back to its object.
    void PullBack();
    /// Leaves the world it is in, if any.
    void Leave();

  private:
    struct Settings {
        float mass = 0;
        bool kinematic = false;
        bool gravity = false;
        bool operator==(const Settings&) const = default;
    };

    Settings WantedSettings() const;
    void Configure(const Settings& settings);
    void ApplyGravity();
    void ApplyMaterial();
    void TakeTransform();
    void TakeVelocities();
    void RememberPose();
    bool dynamic() const { return rigid_body_ && !settings_.kinematic; }

    SceneObject& object_;
    RigidBody* rigid_body_;
    BulletShape shape_;
    btDefaultMotionState motion_state_;
    std::unique_ptr<btRigidBody> body_;
    btDiscreteDynamicsWorld* world_ = nullptr;
    Settings settings_;
    Vec3 last_position_{0, 0, 0};
    Quat last_rotation_{1, 0, 0, 0};
};

}  // namespace fd
