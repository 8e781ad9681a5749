#include "platform/physics/bullet_physics_world.h"

#include <algorithm>

#include <btBulletDynamicsCommon.h>

#include "platform/physics/bullet_body.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigid_body.h"
#include "platform/scene_object.h"

namespace fd {
namespace {

constexpr float kGravity = -9.81f;
// Sub-steps per engine step: a thin, fast coin needs shorter steps than the engine's 0.02 s.
constexpr int kSubSteps = 4;
// The table has a few dozen bodies, nearly all fixed, and fixed bodies never meet: a small pool
// of contacts is ample, and past it the library takes memory from the heap. Its defaults, 4096
// of each, cost 4.4 MB of touched pages.
constexpr int kContactPoolSize = 64;

btDefaultCollisionConstructionInfo SmallPools() {
    btDefaultCollisionConstructionInfo info;
    info.m_defaultMaxPersistentManifoldPoolSize = kContactPoolSize;
    info.m_defaultMaxCollisionAlgorithmPoolSize = kContactPoolSize;
    return info;
}

bool IsPhysical(const Component& component) {
    return dynamic_cast<const Collider*>(&component) || dynamic_cast<const RigidBody*>(&component);
}

}  // namespace

/// The library's world and the parts it is built from, in the order they must be destroyed.
struct BulletContext {
    BulletContext() { world.setGravity(btVector3(0, kGravity, 0)); }

    btDefaultCollisionConfiguration configuration{SmallPools()};
    btCollisionDispatcher dispatcher{&configuration};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &configuration};
};

BulletPhysicsWorld::BulletPhysicsWorld() = default;

BulletPhysicsWorld::~BulletPhysicsWorld() {
    entries_.clear();  // bodies leave the world before it goes
}

BulletPhysicsWorld::Entry* BulletPhysicsWorld::Find(const SceneObject& object) {
    auto it = std::find_if(entries_.begin(), entries_.end(),
                           [&](const Entry& e) { return e.object == &object; });
    return it == entries_.end() ? nullptr : &*it;
}

void BulletPhysicsWorld::Track(Component& component) {
    if (!IsPhysical(component))
        return;
    if (Entry* entry = Find(component.object())) {
        entry->dirty = true;  // a collider or body joined: rebuild the shape and mass
        return;
    }
    entries_.push_back({&component.object(), nullptr, true});
}

void BulletPhysicsWorld::Forget(Component& component) {
    if (!IsPhysical(component))
        return;
    std::erase_if(entries_, [&](const Entry& e) { return e.object == &component.object(); });
}

void BulletPhysicsWorld::BuildDirty() {
    for (Entry& entry : entries_) {
        if (!entry.dirty)
            continue;
        if (!context_)
            context_ = std::make_unique<BulletContext>();
        entry.body.reset();
        entry.body = std::make_unique<BulletBody>(*entry.object);
        entry.dirty = false;
    }
}

void BulletPhysicsWorld::Step(float seconds) {
    BuildDirty();
    at_rest_ = !context_;
    if (!context_ || seconds <= 0)
        return;
    for (Entry& entry : entries_)
        entry.body->PushTo(context_->world);
    // Bodies at rest have no velocity and are not simulated by the library: while every one
    // sleeps, a step would change nothing, and an idle table would still pay for it. Anything
    // that could wake one (a push, a move, a support gone) has woken it in PushTo by now.
    at_rest_ = !AnyBodyAwake();
    if (at_rest_)
        return;
    const float sub = seconds / kSubSteps;
    for (int i = 0; i < kSubSteps; ++i)
        SubStep(sub);
    for (Entry& entry : entries_)
        entry.body->PullBack();
}

bool BulletPhysicsWorld::AnyBodyAwake() const {
    const auto& bodies = context_->world.getNonStaticRigidBodies();
    for (int i = 0; i < bodies.size(); ++i) {
        if (bodies[i]->isActive())
            return true;
    }
    return false;
}

void BulletPhysicsWorld::SubStep(float seconds) {
    // The library has no speed limit for spin, so every sub-step starts and ends within it.
    for (Entry& entry : entries_)
        entry.body->ClampSpin();
    context_->world.stepSimulation(seconds, 0);
    for (Entry& entry : entries_)
        entry.body->ClampSpin();
}

}  // namespace fd
