/*
 * Checks the conversion between Euler angles in degrees and quaternions, and the way an object's
 * transform applies it. Angles are compared round the circle and whole rotations through their dot
 * product, so two spellings of one rotation count as equal. The transform tests need a live scene,
 * so each registers one, loads it and runs a frame before creating objects.
 */
#include "platform/math.h"

#include <gtest/gtest.h>

#include "platform/engine.h"

namespace fd {
namespace {

// The difference is taken round the circle: 359.995 against 0 gives min(359.995, 0.005), which is
// within the 0.01 limit.
void ExpectAngle(float actual, float expected) {
    float diff = std::fmod(std::abs(actual - expected), 360.0f);
    EXPECT_LT(std::min(diff, 360.0f - diff), 0.01f) << actual << " vs " << expected;
}

TEST(Euler, TurnOnlyAboutZReadsAsThatZ) {
    for (float z : {0.0f, 10.0f, 170.0f, 180.0f, 190.0f, 359.0f}) {
        const Vec3 e = EulerFromQuat(QuatFromEuler({0, 0, z}));
        ExpectAngle(e.z, z);
        ExpectAngle(e.x, 0);
        ExpectAngle(e.y, 0);
    }
}

TEST(Euler, FaceDownCoinReadsZ180WhateverItsSpin) {
    for (float spin : {0.0f, 37.0f, 90.0f, 200.0f, 333.0f}) {
        // Flip over about x, then spin about the vertical: still face down.
        const Quat q =
            glm::angleAxis(glm::radians(spin), kUp) * glm::angleAxis(glm::radians(180.0f), kRight);
        const Vec3 e = EulerFromQuat(q);
        ExpectAngle(e.z, 180);
        EXPECT_LT(glm::dot(q * kUp, kUp), -0.99f);
    }
}

TEST(Euler, RoundTripsWithXWithinNinety) {
    const Vec3 cases[] = {{30, 40, 50}, {-60, 10, 300}, {89, 0, 0}, {0, 270, 90}};
    for (const Vec3& c : cases) {
        const Quat q = QuatFromEuler(c);
        const Quat back = QuatFromEuler(EulerFromQuat(q));
        // q and -q are the same rotation, hence the absolute value before comparing with 1.
        EXPECT_GT(std::abs(glm::dot(q, back)), 0.9999f) << c.x << "," << c.y << "," << c.z;
    }
}

TEST(Transform, LookAtPointsForwardAndKeepsUp) {
    Engine engine;
    engine.RegisterScene("s", [](Scene&) {});
    engine.LoadScene("s");
    engine.Frame(0);
    SceneObject& cam = engine.active_scene()->CreateObject("cam");
    cam.transform().set_position({0, 1, -3});
    cam.transform().LookAt({0, 0, 0});
    const Vec3 f = cam.transform().forward();
    EXPECT_NEAR(glm::dot(f, glm::normalize(Vec3(0, -1, 3))), 1.0f, 1e-5f);
    EXPECT_GT(cam.transform().up().y, 0.9f);
}

TEST(Transform, WorldPositionFollowsParent) {
    Engine engine;
    engine.RegisterScene("s", [](Scene&) {});
    engine.LoadScene("s");
    engine.Frame(0);
    Scene& s = *engine.active_scene();
    SceneObject& parent = s.CreateObject("p");
    SceneObject& child = s.CreateObject("c", &parent);
    parent.transform().set_position({1, 0, 0});
    parent.transform().set_euler_angles({0, 90, 0});
    child.transform().set_local_position({0, 0, 1});
    const Vec3 p = child.transform().position();
    // The parent's 90 degree turn about y carries the child's local +z onto +x, so the child lands
    // at 1 + 1 = 2 on x.
    EXPECT_NEAR(p.x, 2, 1e-5f);
    EXPECT_NEAR(p.z, 0, 1e-5f);
    // A world position set under a moved and turned parent has to be converted to a local one to
    // read back unchanged.
    child.transform().set_position({5, 5, 5});
    EXPECT_NEAR(glm::length(child.transform().position() - Vec3(5, 5, 5)), 0, 1e-4f);
}

}  // namespace
}  // namespace fd
