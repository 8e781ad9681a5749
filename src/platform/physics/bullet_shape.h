#pragma once

#include <memory>
#include <vector>

#include <BulletCollision/CollisionShapes/btCompoundShape.h>

#include "platform/math.h"

namespace fd {

class Collider;

/// The physics library's shape for the colliders of one object, already scaled, with the
/// inertia of one unit of mass spread evenly through it.
class BulletShape {
  public:
    /// Builds the shape of `colliders` (none gives an empty shape) under the object's `scale`.
    BulletShape(const std::vector<const Collider*>& colliders, const Vec3& scale);
    BulletShape(const BulletShape&) = delete;
    BulletShape& operator=(const BulletShape&) = delete;

    /// The shape to give the body.
    btCollisionShape* shape() { return &compound_; }
    /// The body's diagonal inertia for `mass`.
    btVector3 Inertia(float mass) const { return unit_inertia_ * mass; }

  private:
    void AddChild(std::unique_ptr<btCollisionShape> child, const btVector3& centre);
    void ComputeUnitInertia();

    btCompoundShape compound_;
    std::vector<std::unique_ptr<btCollisionShape>> children_;
    std::vector<float> volumes_;
    btVector3 unit_inertia_{0, 0, 0};
};

}  // namespace fd
