#include "content/room1/match_table_builder.h"

#include "content/common/scene_helpers.h"
#include "content/room1/board_builder.h"
#include "content/room1/screen_panels_builder_parts.h"
#include "match/TouchCamera.h"
#include "platform/engine.h"
#include "platform/log.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/cylinder_collider.h"
#include "platform/physics/rigid_body.h"
#include "platform/render/camera.h"
#include "platform/ui/canvas_layout.h"

namespace fd::content {
namespace {

constexpr float kTableTop = 0.75f;
constexpr Vec2 kBoardsInView{33, 25};
constexpr float kCoinDrawnWider = 1.8f;

SceneObject& AddCamera(Scene& scene) {
    // Starts away down the table's length and glides along +z to z = 0 (GoToTable_Stop).
    SceneObject& camera = Place(scene, "Main Camera", nullptr, {2.1f, 1.75f, -2.6f});
    camera.set_tag("MainCamera");
    // From either seat both boards span about 29 degrees across and 19 up and down; the
    // frame keeps them whole on any screen, between the side columns of a wide one.
    auto& lens = camera.AddComponent<Camera>();
    lens.keep_in_view = kBoardsInView;
    lens.side_bands = kLandscapeColumn / kCanvasShortSide;
    lens.side_bands_full_aspect = CanvasLayout::kLandscapeWidth / kCanvasShortSide;
    lens.widest_field_of_view = 80;
    camera.AddComponent<TouchCamera>();
    return camera;
}

void AddTableAndCoin(Scene& scene) {
    Shape(scene, "table", nullptr, MeshShape::Box, {0, kTableTop - 0.02f, 0}, {1.6f, 0.04f, 1.2f},
          {1, 1, 1, 1}, "textures/table")
        .AddComponent<BoxCollider>();
    // The coin waits, hidden, 3 cm above the table: thrown from flat on the table its edge
    // strikes the top at once and one face wins two throws in three.
    SceneObject& coin =
        Place(scene, "coin", nullptr, {0, kTableTop + 0.033f, 0}, {0, 0, 0}, {0.1f, 0.006f, 0.1f});
    coin.set_tag("coin");
    coin.AddComponent<CylinderCollider>();
    // Still until it is thrown: the throw switches gravity on.
    auto& body = coin.AddComponent<RigidBody>();
    body.mass = 1;
    body.use_gravity = false;
    // Drawn wider than it falls, so the short flight reads from the far end of the table; the
    // collider keeps the coin's own size and every seeded throw lands as before.
    SceneObject& face =
        Shape(scene, "face", &coin, MeshShape::Cylinder, {0, 0, 0},
              {kCoinDrawnWider, 1, kCoinDrawnWider}, {1, 1, 1, 1}, "textures/coin_cara");
    face.GetComponent<MeshRenderer>()->back_texture =
        scene.engine().assets().LoadTexture("textures/coin_cruz");
}

void AddSeats(Scene& scene) {
    Place(scene, "spot1", nullptr, {1.6f, 1.5f, 0}).set_tag("spot1");
    Place(scene, "spot2", nullptr, {-1.6f, 1.5f, 0}).set_tag("spot2");
    Place(scene, "lookAt1", nullptr, {0.1f, 0.72f, 0});
    Place(scene, "lookAt2", nullptr, {-0.1f, 0.72f, 0});
}

void AddBoards(Scene& scene, ControlPartida& controller) {
    SceneObject& boards = Place(scene, "boards", nullptr, {0, 0, 0});
    for (int b = 0; b < kRosterBoardCount; ++b) {
        auto roster = LoadRoster(RosterPath(b));
        if (!roster) {
            Log("room1: board " + std::to_string(b) + " has no roster; it is left out");
            continue;
        }
        controller.allP1Boards.push_back(&BuildBoard(scene, *roster, 1, &boards));
        controller.allP2Boards.push_back(&BuildBoard(scene, *roster, 2, &boards));
    }
}

}  // namespace

ControlPartida& BuildMatchTable(Scene& scene) {
    AddCamera(scene);
    AddTableAndCoin(scene);
    AddSeats(scene);

    SceneObject& game = scene.CreateObject("GameController");
    game.set_tag("GameController");
    auto& controller = game.AddComponent<ControlPartida>();
    controller.GoToTable_Stop = 0;
    AddBoards(scene, controller);
    return controller;
}

}  // namespace fd::content
