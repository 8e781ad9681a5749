#pragma once

#include "platform/component.h"
#include "platform/math.h"

namespace fd {

/// A solid shape for the physics world. On an object with a RigidBody it moves with the body;
/// on an object without one it is a fixed obstacle that follows its object's transform.
class Collider : public Component {
  public:
    nlohmann::json Fields() const override;
    void Start() override;

    /// The shape's centre in the object's own frame.
    Vec3 centre{0, 0, 0};
    /// Sliding friction, 0 for ice; the simulation multiplies the values of two touching shapes.
    float friction = 0.6f;
    /// Resistance to rolling and rocking; without it a disc on a table wobbles far too long.
    float rolling_friction = 0.005f;
    /// Share of the speed a bounce keeps, 0 to 1; multiplied like friction.
    float bounciness = 0;
};

}  // namespace fd
