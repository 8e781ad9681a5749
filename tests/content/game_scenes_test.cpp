#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/log.h"
#include "platform/render/camera.h"
#include "platform/scene.h"
#include "support/game_fixture.h"

namespace fd {
namespace {

using SceneContentTest = testing::GameFixture;

// Every object, label and picture the controllers look for is in the built scenes: a missing
// one is only logged and the game goes on without it, so nothing else would notice.
TEST_F(SceneContentTest, ScenesLoadWithoutAnythingMissing) {
    struct Case {
        const char* scene;
        int players;
    };
    for (const Case& c : {Case{"menu", 1}, Case{"room1", 1}, Case{"room1", 2}}) {
        SCOPED_TRACE(std::string(c.scene) + " with PLAYERS " + std::to_string(c.players));
        store().WriteInt("PLAYERS", c.players);
        LogCapture log;
        Load(c.scene);
        engine.RunFor(3.0f, 1.0f / 30);
        EXPECT_EQ(log.lines(), std::vector<std::string>{});
    }
}

// Seen from its owner's seat, each secret card stands inside the picture on every upright
// screen, below the board it belongs to, so its portrait neither slips off the side nor hides a
// card of the board.
TEST_F(SceneContentTest, EachSecretCardIsInSightFromItsOwnersSeatOnUprightScreens) {
    store().WriteInt("PLAYERS", 2);
    Load("room1");
    Scene& scene = *engine.active_scene();
    const Camera* lens = scene.main_camera()->GetComponent<Camera>();
    ASSERT_NE(lens, nullptr);
    const struct {
        const char* seat;
        const char* look_at;
        const char* board;
    } seats[] = {{"spot1", "lookAt1", "boards/board0_p1"},
                 {"spot2", "lookAt2", "boards/board0_p2"}};
    for (const auto& seat : seats) {
        SCOPED_TRACE(seat.seat);
        const Vec3 eye = scene.FindWithTag(seat.seat)->transform().position();
        const Vec3 forward = glm::normalize(scene.Find(seat.look_at)->transform().position() - eye);
        const Vec3 right = glm::normalize(glm::cross(forward, Vec3{0, 1, 0}));
        const Vec3 up = glm::cross(right, forward);
        // Where a point falls in the picture: tangents of its angles off the view direction.
        const auto seen = [&](const std::string& path) {
            const Vec3 d = scene.FindPath(path)->transform().position() - eye;
            return Vec2{glm::dot(d, right), glm::dot(d, up)} / glm::dot(d, forward);
        };
        const Vec2 secret = seen(std::string(seat.board) + "/fichaPropia/carta");
        const Vec2 front_card = seen(std::string(seat.board) + "/fichas/ficha19/carta");
        for (const float aspect : {540.0f / 1170, 1080.0f / 1920, 1080.0f / 2400}) {
            SCOPED_TRACE(aspect);
            const float half_height = std::tan(glm::radians(lens->VerticalFieldOfView(aspect)) / 2);
            EXPECT_LT(std::abs(secret.x), half_height * aspect * 0.9f);
            EXPECT_LT(std::abs(secret.y), half_height * 0.9f);
        }
        EXPECT_LT(secret.y, front_card.y) << "below the front row of the board";
    }
}

}  // namespace
}  // namespace fd
