#include "content/common/widgets.h"
#include "content/game_scenes.h"
#include "match_screen/ControlInterfaz.h"
#include "platform/render/camera.h"
#include "platform/render/mesh_renderer.h"
#include "screen_checks.h"
#include "window_harness.h"

namespace fd {
namespace {

using testing::Project;
using testing::RegionAt;

// The match scene drawn after its opening camera glide, with the colours of what should be
// where: wood around the boards, the player's board colour along its front edge, portraits on
// the cards and, once shown, the gold coin.
struct Room1Window : testing::WindowHarness {
    void SetUp() override {
        Open();
        if (IsSkipped())
            return;
        RegisterGameScenes(*engine);
        engine->LoadScene("room1");
        RunFor(3.0);  // 0.5 s before the glide, 2 s of glide
        // Character selection opens over the table when the glide ends; these checks are of
        // the table itself.
        scene().FindPath("Canvas")->SetActive(false);
    }
    Scene& scene() { return *engine->active_scene(); }
    Vec2 At(Vec3 world) { return Project(scene(), world, engine->screen_size()); }
    Vec2 AtLocal(const char* path, Vec3 local) {
        const SceneObject* o = scene().FindPath(path);
        EXPECT_NE(o, nullptr) << path;
        return o ? At(Vec3(o->transform().LocalToWorld() * glm::vec4(local, 1))) : Vec2{-1, -1};
    }
};

TEST_F(Room1Window, TheTableBoardsAndCardsAfterTheCameraApproach) {
    if (IsSkipped())
        return;
    EXPECT_NEAR(scene().main_camera()->transform().position().z, 0, 0.02f) << "glide ended";
    const ScreenPicture shot = Capture();
    Save(shot, "room1_after_approach");
    EXPECT_GT(testing::DistinctColours(shot), 40);
    EXPECT_GE(renderer->stats().meshes, 48) << "both boards' cards at least";

    // Far beyond the table, above it: nothing but the camera's background.
    const Vec3 sky = RegionAt(shot, At({-3, 1.3f, 0}), 6).mean;
    const Vec3 wood = RegionAt(shot, AtLocal("table", {-0.45f, 0.5f, 0.4f}), 6).mean;
    const Vec3 base = RegionAt(shot, AtLocal("boards/board0_p1/base", {0, 0.5f, -0.47f}), 2).mean;
    const auto card = RegionAt(shot, AtLocal("boards/board0_p1/fichas/ficha1/carta", {0, 0, 0}), 8);
    const Color board_colour =
        scene().FindPath("boards/board0_p1/base")->GetComponent<MeshRenderer>()->material.color;
    const Color background = scene().main_camera()->GetComponent<Camera>()->background;
    EXPECT_TRUE(testing::Near(sky, Vec3(background) * 255.0f, 3)) << sky.x << "," << sky.y;
    EXPECT_GT(wood.x, wood.z + 40) << "warm wood";
    EXPECT_GE(wood.x, wood.y);
    // The board keeps the order of its player colour's channels.
    for (int a = 0; a < 3; ++a) {
        for (int b = 0; b < 3; ++b) {
            if (board_colour[a] > board_colour[b] + 0.2f) {
                EXPECT_GT(base[a], base[b]) << "channels " << a << " and " << b;
            }
        }
    }
    EXPECT_GT(card.spread, 20) << "a portrait, not a plain surface";
}

TEST_F(Room1Window, TheCoinShowsItsGoldFaceWhereItIs) {
    if (IsSkipped())
        return;
    SceneObject* coin = scene().FindPath("coin");
    ASSERT_NE(coin, nullptr);
    coin->SetActive(true);
    coin->transform().set_position({0, 1.05f, 0});  // in the air, as in a toss, facing up
    coin->transform().set_rotation(Quat{1, 0, 0, 0});
    const ScreenPicture shot = Capture();
    Save(shot, "room1_coin");
    const Vec3 gold = RegionAt(shot, At({0, 1.05f, 0}), 3).mean;
    EXPECT_GT(gold.x, gold.z + 60) << gold.x << "," << gold.y << "," << gold.z;
    EXPECT_GT(gold.y, gold.z + 30);
}

// The hint offer as the player sees it: the kit's card on the dimmed table, the three coloured
// discs, and a tap on the cancel disc, where it is drawn, closing the offer.
TEST_F(Room1Window, TheHintOfferIsDrawnWithTheThemeAndItsCancelDiscAnswersATap) {
    if (IsSkipped())
        return;
    scene().FindPath("Canvas")->SetActive(true);
    auto* screen = scene().FindWithTag("UIController")->GetComponent<ControlInterfaz>();
    screen->ShowPanelRewarded();
    RunFor(0.1);
    const ScreenPicture shot = Capture();
    Save(shot, "room1_hint_offer");
    const std::string offer = "Canvas/panelRewarded/ventana/";
    const auto colour_of = [&](const std::string& child, Vec2 nudge) {
        return RegionAt(shot, CentreOf(offer + child) + nudge, 3).mean;
    };
    // Beside the cancel disc, inside the card.
    EXPECT_TRUE(
        testing::Near(colour_of("cancel", {0, -70}), Vec3(content::theme::kCard) * 255.0f, 6));
    // Off the disc centres, where the white icons do not reach.
    EXPECT_TRUE(
        testing::Near(colour_of("cancel", {0, 38}), Vec3(content::theme::kRed) * 255.0f, 6));
    EXPECT_TRUE(
        testing::Near(colour_of("confirm", {0, 38}), Vec3(content::theme::kGreen) * 255.0f, 6));
    EXPECT_TRUE(
        testing::Near(colour_of("video", {0, 70}), Vec3(content::theme::kTeal) * 255.0f, 6));
    Click(offer + "cancel");
    EXPECT_FALSE(scene().FindPath("Canvas/panelRewarded")->active_self());
}

}  // namespace
}  // namespace fd
