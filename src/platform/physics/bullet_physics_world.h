#pragma once

#include <memory>
#include <vector>

#include "platform/physics_world.h"

namespace fd {

class BulletBody;
class SceneObject;
struct BulletContext;

/// The physics world on the Bullet library: gravity 9.81 downwards, one body per object with
/// colliders or a rigid body, only while the object is shown. Each step runs a fixed number of
/// sub-steps and nothing depends on the wall clock, so the same inputs give the same motion.
class BulletPhysicsWorld : public PhysicsWorld {
  public:
    BulletPhysicsWorld();
    ~BulletPhysicsWorld() override;
    BulletPhysicsWorld(const BulletPhysicsWorld&) = delete;
    BulletPhysicsWorld& operator=(const BulletPhysicsWorld&) = delete;

    void Step(float seconds) override;
    void Track(Component& component) override;
    void Forget(Component& component) override;
    bool at_rest() const override { return at_rest_; }

  private:
    struct Entry {
        SceneObject* object;
        std::unique_ptr<BulletBody> body;  // null until built
        bool dirty = true;
    };

    Entry* Find(const SceneObject& object);
    void BuildDirty();
    void SubStep(float seconds);
    bool AnyBodyAwake() const;

    std::unique_ptr<BulletContext> context_;  // made on first use: most scenes have no bodies
    std::vector<Entry> entries_;              // in tracking order, which fixes the solver's order
    bool at_rest_ = false;
};

}  // namespace fd
