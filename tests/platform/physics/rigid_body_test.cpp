/*
 * Exercises rigid bodies above and on the fixture's table, from impulses and spin limits to sleep,
 * hiding and removal of the table. A test captures its body pointers inside the Load callback,
 * adjusts the bodies, steps physics by hand with Simulate and then reads velocities and
 * transforms. Load builds a new scene, so the loops call it once per case and take fresh pointers.
 * A further engine frame is run only after showing a body that never started and after destroying
 * the table.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <vector>

#include "physics_fixture.h"

namespace fd {
namespace {

using testing::PhysicsFixture;

constexpr Vec3 kInTheAir{0, 1, 0};
constexpr Vec3 kOnTheTable{0, 0.05f, 0};  // a 0.1 box resting on the table top

void ExpectNear(const Vec3& actual, const Vec3& expected, float tolerance, const char* what) {
    EXPECT_NEAR(actual.x, expected.x, tolerance) << what;
    EXPECT_NEAR(actual.y, expected.y, tolerance) << what;
    EXPECT_NEAR(actual.z, expected.z, tolerance) << what;
}

struct Impulse {
    float mass;
    Vec3 impulse;
    Vec3 velocity;
};

TEST_F(PhysicsFixture, ImpulseChangesVelocityByImpulseOverMass) {
    // The expected gain is impulse over mass: 2 / 4 = 0.5 for the second case and 1 / 0.5 = 2 for
    // the third.
    for (const Impulse& c : {Impulse{1, {0, 2, 0}, {0, 2, 0}}, Impulse{4, {0, 2, 0}, {0, 0.5f, 0}},
                             Impulse{0.5f, {1, 0, -1}, {2, 0, -2}}}) {
        RigidBody* body = nullptr;
        Load([&](Scene& s) { body = &AddBox(s, kInTheAir, c.mass); });
        // With gravity left on, 0.1 s would add about -0.98 to the y velocity and hide the effect
        // of the impulse.
        body->use_gravity = false;
        body->AddImpulse(c.impulse);
        Simulate(0.1f);
        ExpectNear(body->velocity(), c.velocity, 1e-4f, "velocity");
        ExpectNear(body->transform().position(), kInTheAir + c.velocity * 0.1f, 1e-3f, "position");
    }
}

// The change is a velocity and not an impulse, so bodies of mass 0.1 and 50 must both end up
// spinning at 3.
TEST_F(PhysicsFixture, AngularVelocityChangeIgnoresMass) {
    for (float mass : {0.1f, 1.0f, 50.0f}) {
        RigidBody* body = nullptr;
        Load([&](Scene& s) { body = &AddBox(s, kInTheAir, mass); });
        body->use_gravity = false;
        body->AddAngularVelocityChange({0, 0, -3});
        Simulate(0.1f);
        ExpectNear(body->angular_velocity(), {0, 0, -3}, 1e-4f, "spin");
    }
}

struct Clamp {
    float max;
    Vec3 change;
    Vec3 spin;
};

TEST_F(PhysicsFixture, SpinIsClampedToTheMaximumKeepingItsAxis) {
    // The cap applies to the length of the spin vector: (-300, 0, -400) has length 500, so a cap
    // of 25 scales it by 0.05 to (-15, 0, -20). Clamping each component would give (-25, 0, -25)
    // and tilt the axis. A spin of 3 under a cap of 49 passes unchanged, and a cap of 0 stops the
    // spin altogether.
    for (const Clamp& c :
         {Clamp{7, {0, 0, -2000}, {0, 0, -7}}, Clamp{25, {-300, 0, -400}, {-15, 0, -20}},
          Clamp{49, {0, 3, 0}, {0, 3, 0}}, Clamp{0, {1, 0, 0}, {0, 0, 0}}}) {
        RigidBody* body = nullptr;
        Load([&](Scene& s) { body = &AddBox(s, kInTheAir); });
        body->use_gravity = false;
        body->max_angular_velocity = c.max;
        body->AddAngularVelocityChange(c.change);
        Simulate(kStep);
        ExpectNear(body->angular_velocity(), c.spin, 1e-3f, "spin");
    }
}

TEST_F(PhysicsFixture, GravityPullsOnlyWhenSwitchedOn) {
    RigidBody* floating = nullptr;
    RigidBody* falling = nullptr;
    RigidBody* shapeless = nullptr;
    Load([&](Scene& s) {
        floating = &AddBox(s, {-0.5f, 1, 0});
        floating->use_gravity = false;
        falling = &AddBox(s, {0.5f, 1, 0});
        shapeless = &s.CreateObject("point").AddComponent<RigidBody>();
        shapeless->transform().set_position({0, 5, 0});
    });
    // The fall covers only about 0.45 in this time, so the box that starts at 1 does not reach the
    // table and its speed is pure free fall.
    Simulate(0.3f);
    ExpectNear(floating->transform().position(), {-0.5f, 1, 0}, 1e-6f, "floating");
    EXPECT_NEAR(falling->velocity().y, -9.81f * 0.3f, 1e-3f);
    EXPECT_NEAR(shapeless->velocity().y, -9.81f * 0.3f, 1e-3f) << "no collider still falls";

    // The floating body is still at rest here, so 0.3 s of gravity must give it the same speed the
    // others had after their first 0.3 s.
    floating->use_gravity = true;
    Simulate(0.3f);
    EXPECT_NEAR(floating->velocity().y, -9.81f * 0.3f, 1e-3f);
}

TEST_F(PhysicsFixture, BoxComesToRestOnTheTable) {
    RigidBody* box = nullptr;
    Load([&](Scene& s) { box = &AddBox(s, {0, 0.5f, 0}); });
    Simulate(2);
    ExpectNear(box->transform().position(), kOnTheTable, 2e-3f, "resting");
    EXPECT_LT(glm::length(box->velocity()), 1e-3f);
}

// The world keeps small pools of contacts; a crowd past them must still land and rest.
TEST_F(PhysicsFixture, MoreBoxesThanTheContactPoolsAllComeToRestOnTheTable) {
    constexpr int kSide = 9;  // 81 boxes, each touching the table
    std::vector<RigidBody*> boxes;
    Load([&](Scene& s) {
        for (int i = 0; i < kSide * kSide; ++i) {
            // kSide / 2 is the integer 4, so the centres run from -0.44 to 0.44, inside the
            // table's half width of 1. The 0.11 pitch leaves a gap of 0.01 between boxes of 0.1,
            // so they land without leaning on each other.
            const float x = (static_cast<float>(i % kSide) - kSide / 2) * 0.11f;
            const float z = (static_cast<float>(i / kSide) - kSide / 2) * 0.11f;
            boxes.push_back(&AddBox(s, {x, 0.1f, z}));
        }
    });
    Simulate(0.6f);
    for (RigidBody* box : boxes)
        EXPECT_NEAR(box->transform().position().y, kOnTheTable.y, 2e-3f);
}

TEST_F(PhysicsFixture, ScaledColliderTakesTheObjectScale) {
    RigidBody* coin = nullptr;
    Load([&](Scene& s) {
        SceneObject& object = s.CreateObject("coin");
        object.transform().set_position({0, 0.2f, 0});
        object.transform().set_local_scale({0.1f, 0.006f, 0.1f});  // a unit cylinder made a coin
        object.AddComponent<CylinderCollider>();
        coin = &object.AddComponent<RigidBody>();
    });
    Simulate(1.5f);
    // The centre rests at half the scaled height, 0.006 / 2 = 0.003. A collider that ignored the
    // object's scale would hold it much higher.
    EXPECT_NEAR(coin->transform().position().y, 0.003f, 5e-4f);
    EXPECT_NEAR(coin->transform().up().y, 1, 1e-4f);
}

TEST_F(PhysicsFixture, KinematicBodyFollowsItsTransformAndIgnoresImpulses) {
    RigidBody* body = nullptr;
    Load([&](Scene& s) { body = &AddBox(s, kInTheAir); });
    // The flag must be set before the pushes below, which are then dropped at once: both
    // velocities read zero before any step runs.
    body->is_kinematic = true;
    body->AddImpulse({0, 5, 0});
    body->AddAngularVelocityChange({5, 0, 0});
    EXPECT_EQ(body->velocity(), Vec3(0, 0, 0));
    EXPECT_EQ(body->angular_velocity(), Vec3(0, 0, 0));
    Simulate(0.2f);
    ExpectNear(body->transform().position(), kInTheAir, 1e-6f, "not falling");
    body->transform().set_position({1, 2, 3});
    Simulate(0.2f);
    ExpectNear(body->transform().position(), {1, 2, 3}, 1e-6f, "moved by hand");
}

TEST_F(PhysicsFixture, MovingATransformMovesItsBody) {
    RigidBody* box = nullptr;
    Load([&](Scene& s) { box = &AddBox(s, kOnTheTable); });
    Simulate(3);  // long enough for the resting box to fall asleep
    // The table has no RigidBody, so this moves a bare collider, and the change must still wake
    // the box sleeping on it. Free fall for 0.5 s covers about 1.2, well past the -0.5 checked.
    table->transform().set_position({0, -5, 0});
    Simulate(0.5f);
    EXPECT_LT(box->transform().position().y, -0.5f) << "the box noticed the table had gone";

    box->transform().set_position({3, 1, 0});
    // Clears the speed gathered in the fall, about 4.9. Kept, it would carry the box roughly 0.1
    // down in a single 0.02 s step, beyond the 0.01 tolerance.
    box->set_velocity({0, 0, 0});
    Simulate(kStep);
    EXPECT_NEAR(box->transform().position().x, 3, 1e-4f);
    EXPECT_NEAR(box->transform().position().y, 1, 0.01f);
}

TEST_F(PhysicsFixture, HiddenObjectsDoNotSimulate) {
    RigidBody* box = nullptr;
    RigidBody* hidden_at_start = nullptr;
    Load([&](Scene& s) {
        box = &AddBox(s, kInTheAir);
        hidden_at_start = &AddBox(s, {1, 1, 0});
        // Hidden while the scene is still being built, so the frame inside Load does not start
        // this body; the other one is hidden only after it has started.
        hidden_at_start->object().SetActive(false);
    });
    box->object().SetActive(false);
    Simulate(0.5f);
    ExpectNear(box->transform().position(), kInTheAir, 1e-6f, "hidden after start");
    ExpectNear(hidden_at_start->transform().position(), {1, 1, 0}, 1e-6f, "hidden from start");

    box->object().SetActive(true);
    hidden_at_start->object().SetActive(true);
    engine.Frame(0);  // a first shown frame starts the body that was never shown
    Simulate(0.2f);
    // In 0.2 s a body falls about 0.2, which takes both from 1 to roughly 0.8.
    EXPECT_LT(box->transform().position().y, 0.9f);
    EXPECT_LT(hidden_at_start->transform().position().y, 0.9f);
}

// A table at rest is not simulated; each of these must still set a sleeping box going.
TEST_F(PhysicsFixture, ASleepingBodyWakesWhenPushedOrSpun) {
    struct Wake {
        const char* what;
        std::function<void(RigidBody&)> wake;
        std::function<bool(const RigidBody&)> moved;
    };
    const Wake cases[] = {
        {"impulse",
         [](RigidBody& b) {
             // At mass 1 the box leaves at speed 2 and in 0.2 s rises about 0.4 - 0.2 = 0.2, well
             // over the height of 0.1 checked.
             b.AddImpulse({0, 2, 0});
         },
         [](const RigidBody& b) { return b.transform().position().y > 0.1f; }},
        {"velocity",
         [](RigidBody& b) {
             b.set_velocity({1, 0, 0});
         },
         [](const RigidBody& b) { return b.transform().position().x > 0.05f; }},
        {"spin",
         [](RigidBody& b) {
             // Spinning about the vertical leaves the position alone, so the check looks at the
             // direction the box faces.
             b.AddAngularVelocityChange({0, 5, 0});
         },
         [](const RigidBody& b) { return std::abs(b.transform().forward().x) > 1e-3f; }},
    };
    for (const Wake& c : cases) {
        RigidBody* box = nullptr;
        Load([&](Scene& s) { box = &AddBox(s, kOnTheTable); });
        Simulate(3);  // asleep by now
        const Vec3 rest = box->transform().position();
        Simulate(1);
        // The comparison is exact, without the tolerances used elsewhere: a box that still jitters
        // is still being simulated, and waking it would prove nothing.
        EXPECT_EQ(box->transform().position(), rest) << c.what << ": still while asleep";
        c.wake(*box);
        Simulate(0.2f);
        EXPECT_TRUE(c.moved(*box)) << c.what;
    }
}

TEST_F(PhysicsFixture, BodiesFallThroughAHiddenOrDestroyedTable) {
    for (bool destroy : {false, true}) {
        RigidBody* box = nullptr;
        Load([&](Scene& s) { box = &AddBox(s, kOnTheTable); });
        Simulate(3);  // asleep by now
        if (destroy) {
            table->Destroy();
            // Destruction is given a frame to take effect, while hiding has to reach the physics
            // without one.
            engine.Frame(0);
        } else {
            table->SetActive(false);
        }
        Simulate(0.5f);
        EXPECT_LT(box->transform().position().y, -0.5f) << (destroy ? "destroyed" : "hidden");
    }
}

}  // namespace
}  // namespace fd
