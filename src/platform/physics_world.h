#pragma once

#include <memory>

namespace fd {

class Component;

/// A rigid-body simulation behind the engine layer. Rigid bodies and colliders register
/// themselves with their scene's world; the engine steps it at the fixed physics rate.
class PhysicsWorld {
  public:
    virtual ~PhysicsWorld() = default;
    /// Advances the simulation by `seconds` and writes the bodies' poses back to their objects.
    virtual void Step(float seconds) = 0;
    /// Starts simulating what a collider or rigid body adds to its object (called when it starts).
    virtual void Track(Component& component) = 0;
    /// Forgets everything a component registered (called when it is destroyed).
    virtual void Forget(Component& component) = 0;
    /// Whether the last step found every body at rest: another step, with nothing changed
    /// since, would change nothing either.
    virtual bool at_rest() const { return false; }
};

/// A world in which nothing moves: for engines built without a physics backend.
class NullPhysicsWorld : public PhysicsWorld {
  public:
    void Step(float) override {}
    void Track(Component&) override {}
    void Forget(Component&) override {}
    bool at_rest() const override { return true; }
};

}  // namespace fd
