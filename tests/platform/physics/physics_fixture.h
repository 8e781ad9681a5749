#pragma once

#include <functional>

#include <gtest/gtest.h>

#include "platform/engine.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/cylinder_collider.h"
#include "platform/physics/rigid_body.h"

namespace fd::testing {

/// An engine with one scene, "table": a fixed slab whose top is at y = 0, plus whatever the
/// test adds. Physics is stepped by hand, 0.02 s at a time.
struct PhysicsFixture : ::testing::Test {
    static constexpr float kStep = 0.02f;

    Engine engine;
    SceneObject* table = nullptr;

    PhysicsFixture() {
        // The engine's first frame runs a physics step at time 0: spend it on an empty scene,
        // so that tests set their bodies up before anything moves.
        engine.RegisterScene("empty", [](Scene&) {});
        engine.LoadScene("empty");
        engine.Frame(0);
    }

    /// Builds the scene with `extra` run after the table exists, and starts it.
    void Load(const std::function<void(Scene&)>& extra = {}) {
        engine.RegisterScene("table", [this, extra](Scene& scene) {
            table = &scene.CreateObject("table");
            table->transform().set_position({0, -0.05f, 0});
            table->AddComponent<BoxCollider>().size = {2, 0.1f, 2};
            if (extra)
                extra(scene);
        });
        engine.LoadScene("table");
        engine.Frame(0);  // wakes and starts the components, so the world tracks them
    }

    Scene& scene() { return *engine.active_scene(); }

    /// A box body of `mass`, its size 0.1, centred at `position`.
    static RigidBody& AddBox(Scene& scene, const Vec3& position, float mass = 1) {
        SceneObject& box = scene.CreateObject("box");
        box.transform().set_position(position);
        box.AddComponent<BoxCollider>().size = {0.1f, 0.1f, 0.1f};
        RigidBody& body = box.AddComponent<RigidBody>();
        body.mass = mass;
        return body;
    }

    /// Steps the physics `seconds` at the engine's fixed rate.
    void Simulate(float seconds) {
        const int steps = static_cast<int>(seconds / kStep + 0.5f);
        for (int i = 0; i < steps; ++i)
            scene().physics().Step(kStep);
    }
};

}  // namespace fd::testing
