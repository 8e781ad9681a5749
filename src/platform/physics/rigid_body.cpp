#include "platform/physics/rigid_body.h"

#include "platform/json_math.h"
#include "platform/physics_world.h"
#include "platform/scene.h"

namespace fd {
namespace {

// Below this the simulation would treat the body as immovable.
constexpr float kMinMass = 1e-6f;

}  // namespace

nlohmann::json RigidBody::Fields() const {
    return {{"mass", mass},
            {"use_gravity", use_gravity},
            {"is_kinematic", is_kinematic},
            {"velocity", ToJson(velocity_)},
            {"angular_velocity", ToJson(angular_velocity_)},
            {"max_angular_velocity", max_angular_velocity}};
}

void RigidBody::Start() {
    scene().physics().Track(*this);
}

float RigidBody::effective_mass() const {
    return mass > kMinMass ? mass : kMinMass;  // NaN falls back to the minimum too
}

void RigidBody::AddImpulse(const Vec3& impulse) {
    if (!is_kinematic)
        velocity_ += impulse / effective_mass();
}

void RigidBody::AddAngularVelocityChange(const Vec3& change) {
    if (!is_kinematic)
        angular_velocity_ += change;
}

}  // namespace fd
