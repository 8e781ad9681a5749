#include "platform/physics/bullet_shape.h"

#include <cmath>
#include <numbers>

#include <BulletCollision/CollisionShapes/btBoxShape.h>
#include <BulletCollision/CollisionShapes/btCylinderShape.h>

#include "platform/physics/box_collider.h"
#include "platform/physics/bullet_convert.h"
#include "platform/physics/cylinder_collider.h"

namespace fd {
namespace {

// Shapes thinner than this would make the contact solver misbehave.
constexpr float kMinExtent = 1e-4f;

float Extent(float value) {
    const float magnitude = std::abs(value);
    return magnitude > kMinExtent ? magnitude : kMinExtent;
}

}  // namespace

BulletShape::BulletShape(const std::vector<const Collider*>& colliders, const Vec3& scale)
    : compound_(/*enableDynamicAabbTree=*/false) {
    // Dimensions are scaled here rather than through the library's shape scaling, so that the
    // collision margin it derives from them fits thin shapes such as a coin.
    for (const Collider* collider : colliders) {
        const btVector3 centre = ToBullet(collider->centre * scale);
        if (const auto* box = dynamic_cast<const BoxCollider*>(collider)) {
            const btVector3 half(Extent(box->size.x * scale.x) / 2,
                                 Extent(box->size.y * scale.y) / 2,
                                 Extent(box->size.z * scale.z) / 2);
            AddChild(std::make_unique<btBoxShape>(half), centre);
            volumes_.push_back(8 * half.x() * half.y() * half.z());
        } else if (const auto* cylinder = dynamic_cast<const CylinderCollider*>(collider)) {
            const float radius =
                Extent(cylinder->radius * std::max(std::abs(scale.x), std::abs(scale.z)));
            const float half_height = Extent(cylinder->height * scale.y) / 2;
            AddChild(std::make_unique<btCylinderShape>(btVector3(radius, half_height, radius)),
                     centre);
            volumes_.push_back(std::numbers::pi_v<float> * radius * radius * 2 * half_height);
        }
    }
    ComputeUnitInertia();
}

void BulletShape::AddChild(std::unique_ptr<btCollisionShape> child, const btVector3& centre) {
    btTransform local;
    local.setIdentity();
    local.setOrigin(centre);
    compound_.addChildShape(local, child.get());
    children_.push_back(std::move(child));
}

void BulletShape::ComputeUnitInertia() {
    // The library's own compound inertia is that of the bounding box; sum the children's
    // instead, each moved to its centre by the parallel-axis rule.
    float total_volume = 0;
    for (float v : volumes_)
        total_volume += v;
    if (total_volume <= 0)
        return;
    for (int i = 0; i < compound_.getNumChildShapes(); ++i) {
        const float share = volumes_[i] / total_volume;
        btVector3 inertia;
        compound_.getChildShape(i)->calculateLocalInertia(share, inertia);
        const btVector3 d = compound_.getChildTransform(i).getOrigin();
        const btVector3 squared = d * d;
        const float sum = squared.x() + squared.y() + squared.z();
        unit_inertia_ += inertia + share * (btVector3(sum, sum, sum) - squared);
    }
}

}  // namespace fd
