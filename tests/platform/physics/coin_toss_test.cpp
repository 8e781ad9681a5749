#include <cmath>
#include <string>

#include <gtest/gtest.h>

#include "physics_fixture.h"
#include "platform/random_source.h"

namespace fd {
namespace {

constexpr float kRadius = 0.05f;
constexpr float kThickness = 0.006f;
constexpr float kReadDelay = 1.5f;

// How the match reads the coin: "cruz" when its z rotation is strictly between 170 and 190.
std::string ReadSide(const Transform& coin) {
    const float z = coin.euler_angles().z;
    return z > 170 && z < 190 ? "cruz" : "cara";
}

// The face physically up: "cara" is the coin's own +y face.
std::string FaceUp(const Transform& coin) {
    return coin.up().y < 0 ? "cruz" : "cara";
}

bool AtRestFlat(const RigidBody& coin) {
    return glm::length(coin.velocity()) < 0.01f && glm::length(coin.angular_velocity()) < 0.1f &&
           std::abs(coin.transform().up().y) > 0.999f;
}

// The throw of the match opening: straight up, then a random spin under a random speed cap.
void Throw(RigidBody& coin, RandomSource& random) {
    coin.use_gravity = true;
    coin.AddImpulse({0, 2, 0});
    const int a = random.Range(-20000, 19999);
    const int b = random.Range(-20000, 19999);
    coin.max_angular_velocity = static_cast<float>(random.Range(25, 49));
    coin.AddAngularVelocityChange(Vec3(0, 0, -1) * (a * 0.1f));
    coin.AddAngularVelocityChange(Vec3(-1, 0, 0) * (b * 0.1f));
}

struct CoinToss : testing::PhysicsFixture {
    RigidBody* coin = nullptr;

    // A fresh scene with the coin lying "cara" up in the middle of the table.
    void LoadCoin() {
        Load([this](Scene& scene) {
            SceneObject& object = scene.CreateObject("coin");
            object.transform().set_position({0, kThickness / 2, 0});
            auto& shape = object.AddComponent<CylinderCollider>();
            shape.radius = kRadius;
            shape.height = kThickness;
            coin = &object.AddComponent<RigidBody>();
        });
    }
};

TEST_F(CoinToss, ManyThrowsShowBothFacesAndTheReadingMatchesTheFaceUp) {
    RandomSource random(7);
    constexpr int kThrows = 200;
    int cruz = 0;
    int at_rest = 0;
    for (int i = 0; i < kThrows; ++i) {
        LoadCoin();
        Throw(*coin, random);
        Simulate(kReadDelay);
        const Transform& t = coin->transform();
        const std::string side = ReadSide(t);
        cruz += side == "cruz";
        if (AtRestFlat(*coin)) {
            ++at_rest;
            EXPECT_EQ(side, FaceUp(t)) << "throw " << i << ", euler z " << t.euler_angles().z;
        }
        ASSERT_NEAR(t.position().y, kThickness / 2, 0.05f) << "throw " << i << " left the table";
    }
    RecordProperty("cruz", cruz);
    RecordProperty("not_at_rest", kThrows - at_rest);
    EXPECT_GE(cruz, kThrows / 4);
    EXPECT_LE(cruz, kThrows * 3 / 4);
    // The agreement check above means something only if most coins have settled.
    EXPECT_GE(at_rest, kThrows * 9 / 10);
}

TEST_F(CoinToss, TheSameThrowLandsTheSameWay) {
    Vec3 position[2];
    Quat rotation[2];
    for (int run = 0; run < 2; ++run) {
        RandomSource random(3);
        LoadCoin();
        Throw(*coin, random);
        Simulate(0.7f);  // mid-tumble, where any difference would show
        position[run] = coin->transform().position();
        rotation[run] = coin->transform().rotation();
    }
    EXPECT_EQ(position[0], position[1]);
    EXPECT_EQ(rotation[0], rotation[1]);
}

}  // namespace
}  // namespace fd
