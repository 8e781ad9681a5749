#pragma once

#include "platform/component.h"
#include "platform/math.h"

namespace fd {

/// Makes its object move under the physics world: gravity, collisions with the colliders of the
/// scene, impulses and spin. The object's colliders give it its shape.
class RigidBody : public Component {
  public:
    const char* type_name() const override { return "RigidBody"; }
    nlohmann::json Fields() const override;
    void Start() override;

    /// Linear velocity in world units per second.
    const Vec3& velocity() const { return velocity_; }
    /// Sets the velocity; the world takes it at its next step.
    void set_velocity(const Vec3& velocity) { velocity_ = velocity; }
    /// Angular velocity in radians per second about world axes.
    const Vec3& angular_velocity() const { return angular_velocity_; }
    /// Sets the spin; the world takes it (clamped) at its next step.
    void set_angular_velocity(const Vec3& velocity) { angular_velocity_ = velocity; }

    /// An instantaneous impulse: the velocity changes by `impulse` / mass. Ignored when kinematic.
    void AddImpulse(const Vec3& impulse);
    /// An instantaneous change of angular velocity, whatever the mass. Ignored when kinematic.
    void AddAngularVelocityChange(const Vec3& change);

    /// The mass the simulation uses: `mass`, raised to a small minimum so it never divides by 0.
    float effective_mass() const;

    /// Mass in kilograms.
    float mass = 1;
    /// Whether gravity pulls the body.
    bool use_gravity = true;
    /// A kinematic body is moved only by its transform and pushes dynamic bodies aside.
    bool is_kinematic = false;
    /// The spin is clamped to this speed, in radians per second, at every physics step.
    float max_angular_velocity = 7;

  private:
    Vec3 velocity_{0, 0, 0};
    Vec3 angular_velocity_{0, 0, 0};
};

}  // namespace fd
