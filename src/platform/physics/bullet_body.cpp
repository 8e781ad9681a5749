/*
 * Mirrors one scene object into a Bullet rigid body. PushTo carries settings, pose and velocities
 * in before a step, and PullBack carries the results of a dynamic body out. The remembered pose
 * links the two: a transform that differs from it was moved from outside the simulation. The shape
 * is built once, in the constructor, so a changed collider size or scale needs a new BulletBody.
 */
#include "platform/physics/bullet_body.h"

#include <glm/gtc/matrix_access.hpp>

#include "platform/physics/bullet_convert.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigid_body.h"
#include "platform/scene_object.h"

namespace fd {
namespace {

std::vector<const Collider*> CollidersOf(const SceneObject& object) {
    std::vector<const Collider*> colliders;
    for (const auto& component : object.components()) {
        if (const auto* collider = dynamic_cast<const Collider*>(component.get()))
            colliders.push_back(collider);
    }
    return colliders;
}

// Each of the first three matrix columns is a scaled axis, so its length is the scale: (0, 2, 0)
// gives 2. A mirrored axis also reads as positive.
Vec3 WorldScale(const Transform& transform) {
    const glm::mat4 m = transform.LocalToWorld();
    return {glm::length(Vec3(glm::column(m, 0))), glm::length(Vec3(glm::column(m, 1))),
            glm::length(Vec3(glm::column(m, 2)))};
}

void WakeEveryBody(btDiscreteDynamicsWorld& world) {
    btCollisionObjectArray& objects = world.getCollisionObjectArray();
    for (int i = 0; i < objects.size(); ++i)
        objects[i]->activate();
}

}  // namespace

BulletBody::BulletBody(SceneObject& object)
    : object_(object),
      rigid_body_(object.GetComponent<RigidBody>()),
      shape_(CollidersOf(object), WorldScale(object.transform())) {
    // Mass 0 is provisional until Configure runs. The body keeps plain pointers to the motion
    // state and shape, which are declared before it and so outlive it.
    body_ = std::make_unique<btRigidBody>(
        btRigidBody::btRigidBodyConstructionInfo(0, &motion_state_, shape_.shape()));
    Configure(WantedSettings());
}

// Runs on each push of an active object, so a changed material takes effect without a rebuild.
void BulletBody::ApplyMaterial() {
    // One body has one surface: the first collider's.
    if (const Collider* material = object_.GetComponent<Collider>()) {
        body_->setFriction(material->friction);
        body_->setRestitution(material->bounciness);
        body_->setRollingFriction(material->rolling_friction);
    }
}

BulletBody::~BulletBody() {
    // The world holds a plain pointer to the body, so it must let go before the body is freed.
    Leave();
}

BulletBody::Settings BulletBody::WantedSettings() const {
    if (!rigid_body_)
        return {};
    return {rigid_body_->effective_mass(), rigid_body_->is_kinematic, rigid_body_->use_gravity};
}

void BulletBody::Configure(const Settings& settings) {
    // Stored first because dynamic() below reads it.
    settings_ = settings;
    int flags = body_->getCollisionFlags() &
                ~(btCollisionObject::CF_STATIC_OBJECT | btCollisionObject::CF_KINEMATIC_OBJECT);
    if (!rigid_body_) {
        flags |= btCollisionObject::CF_STATIC_OBJECT;
    } else if (settings.kinematic) {
        flags |= btCollisionObject::CF_KINEMATIC_OBJECT;
    }
    body_->setCollisionFlags(flags);
    // Bullet treats mass 0 as immovable by forces, so a kinematic body of mass 5 is given 0 here.
    const float mass = dynamic() ? settings.mass : 0;
    body_->setMassProps(mass, dynamic() ? shape_.Inertia(mass) : btVector3(0, 0, 0));
    body_->updateInertiaTensor();
    const int gravity_flags = body_->getFlags() & ~BT_DISABLE_WORLD_GRAVITY;
    body_->setFlags(settings.gravity ? gravity_flags : gravity_flags | BT_DISABLE_WORLD_GRAVITY);
    // Forced, because a plain state change would not replace DISABLE_DEACTIVATION when a body
    // stops being kinematic.
    body_->forceActivationState(settings.kinematic ? DISABLE_DEACTIVATION : ACTIVE_TAG);
}

void BulletBody::ApplyGravity() {
    // Joining a world gives every body the world's gravity unless told otherwise.
    if (!settings_.gravity)
        body_->setGravity(btVector3(0, 0, 0));
}

void BulletBody::PushTo(btDiscreteDynamicsWorld& world) {
    if (!object_.active_in_hierarchy()) {
        Leave();
        return;
    }
    // The body rejoins below, since Bullet sorts bodies into fixed and moving, and hands out
    // gravity, when they are added.
    if (const Settings wanted = WantedSettings(); wanted != settings_) {
        Leave();
        Configure(wanted);
    }
    ApplyMaterial();
    // Worked out before TakeTransform, which overwrites the remembered pose.
    const bool moved = object_.transform().position() != last_position_ ||
                       object_.transform().rotation() != last_rotation_;
    if (!world_) {
        // The pose goes in before the body is added, so that it enters the world at the right
        // place.
        TakeTransform();
        world.addRigidBody(body_.get());
        world_ = &world;
        ApplyGravity();
    } else if (moved && !settings_.kinematic) {
        TakeTransform();
        if (!dynamic())
            WakeEveryBody(world);  // bodies resting on a moved obstacle must notice it is gone
    }
    if (settings_.kinematic) {
        // The library reads a kinematic pose from the motion state and derives its velocity.
        motion_state_.setWorldTransform(
            ToBullet(object_.transform().position(), object_.transform().rotation()));
        RememberPose();
    }
    if (dynamic())
        TakeVelocities();
}

void BulletBody::TakeTransform() {
    const btTransform pose =
        ToBullet(object_.transform().position(), object_.transform().rotation());
    body_->setWorldTransform(pose);
    // Bullet computes the motion state's pose from this transform, so it has to jump along with
    // the body.
    body_->setInterpolationWorldTransform(pose);
    motion_state_.setWorldTransform(pose);
    body_->activate();
    if (world_)
        world_->updateSingleAabb(body_.get());
    RememberPose();
}

void BulletBody::TakeVelocities() {
    const btVector3 linear = ToBullet(rigid_body_->velocity());
    const btVector3 angular = ToBullet(rigid_body_->angular_velocity());
    // After PullBack the two sides agree. Setting equal velocities anyway would wake the body
    // before every step, and it could never fall asleep.
    if (linear == body_->getLinearVelocity() && angular == body_->getAngularVelocity())
        return;
    body_->setLinearVelocity(linear);
    body_->setAngularVelocity(angular);
    body_->activate();
}

// Scales the spin down without turning its axis: with a limit of 7, a speed of 14 is multiplied by
// 0.5. A limit of zero or less stops the spin, and the strict comparison keeps a zero speed out of
// the division.
void BulletBody::ClampSpin() {
    if (!dynamic() || !world_)
        return;
    const float limit =
        rigid_body_->max_angular_velocity > 0 ? rigid_body_->max_angular_velocity : 0;
    const btVector3 spin = body_->getAngularVelocity();
    const float speed = spin.length();
    if (speed > limit)
        body_->setAngularVelocity(spin * (limit / speed));
}

void BulletBody::PullBack() {
    // Fixed and kinematic bodies follow their object, so nothing is written back for them.
    if (!dynamic() || !world_)
        return;
    const btTransform& pose = body_->getWorldTransform();
    object_.transform().set_position(FromBullet(pose.getOrigin()));
    object_.transform().set_rotation(FromBullet(pose.getRotation()));
    rigid_body_->set_velocity(FromBullet(body_->getLinearVelocity()));
    rigid_body_->set_angular_velocity(FromBullet(body_->getAngularVelocity()));
    // Keeps the next PushTo from taking the simulation's own motion for an outside move.
    RememberPose();
}

void BulletBody::RememberPose() {
    // Read back from the transform, so rounding in its setters does not count as a move.
    last_position_ = object_.transform().position();
    last_rotation_ = object_.transform().rotation();
}

// Does nothing outside a world, so PushTo and the destructor may call it at any time.
void BulletBody::Leave() {
    if (!world_)
        return;
    world_->removeRigidBody(body_.get());
    WakeEveryBody(*world_);  // whatever rested on this body must notice it is gone
    world_ = nullptr;
}

}  // namespace fd
