#include "content/room1/board_builder.h"

#include "content/common/scene_helpers.h"
#include "match/fichaAtributos.h"
#include "platform/engine.h"
#include "platform/physics/box_collider.h"

namespace fd::content {
namespace {

constexpr int kColumns = 6;
constexpr int kRows = 4;
constexpr float kColumnStep = 0.095f;
constexpr float kRowDepth = 0.085f;
constexpr float kRowRise = 0.03f;
constexpr Vec3 kCardSize{0.075f, 0.09f, 0.004f};

// The carded face of each card looks at its owner; the back at the opponent.
void AddCard(Scene& scene, SceneObject& hinge, const std::string& folder, int number) {
    SceneObject& card =
        Place(scene, "carta", &hinge, {0, kCardSize.y / 2, 0}, {0, 0, 0}, kCardSize);
    auto& renderer = card.AddComponent<MeshRenderer>();
    renderer.shape = MeshShape::Card;
    AssetStore& assets = scene.engine().assets();
    if (auto material =
            assets.LoadMaterial("chars/" + folder + "/Materials/" + std::to_string(number))) {
        renderer.material = *material;
    }
    renderer.back_texture = assets.LoadTexture("chars/" + folder + "/back");
}

void AddCards(Scene& scene, SceneObject& board, const Roster& roster) {
    SceneObject& fichas = Place(scene, "fichas", &board, {0, 0, 0});
    for (const RosterCard& entry : roster.cards) {
        const std::string name = "ficha" + std::to_string(entry.number);
        SceneObject& hinge = Place(scene, name, &fichas, SlotOfCard(entry.number).position);
        auto& card = hinge.AddComponent<fichaAtributos>();
        static_cast<CardAttributes&>(card) = entry.attributes;
        AddCard(scene, hinge, roster.folder, entry.number);
    }
}

// The secret card faces its owner's seat; the opponent's seat sees the board's card back. It
// stands on the table before the board's right end, close enough to the middle to stay in
// sight on a tall screen and far enough forward that, seen from the seat, it ends below the
// front row.
void AddSecretCard(Scene& scene, SceneObject& board, const std::string& folder) {
    SceneObject& own = Place(scene, "fichaPropia", &board, {0.24f, 0.0f, -0.20f}, {0, -20, 0});
    SceneObject& card =
        Place(scene, "carta", &own, {0, kCardSize.y * 0.6f, 0}, {0, 0, 0}, kCardSize * 1.2f);
    auto& renderer = card.AddComponent<MeshRenderer>();
    renderer.shape = MeshShape::Card;
    AssetStore& assets = scene.engine().assets();
    if (auto ask = assets.LoadMaterial("chars/ask"))
        renderer.material = *ask;
    renderer.back_texture = assets.LoadTexture("chars/" + folder + "/back");
}

}  // namespace

CardSlot SlotOfCard(int number) {
    const int index = number - 1;
    const int row_from_top = index / kColumns;
    const int column = index % kColumns;
    const int depth = (kRows - 1) - row_from_top;  // the top row stands at the back, highest
    return {{(static_cast<float>(column) - (kColumns - 1) / 2.0f) * kColumnStep,
             0.02f + static_cast<float>(depth) * kRowRise, static_cast<float>(depth) * kRowDepth}};
}

SceneObject& BuildBoard(Scene& scene, const Roster& roster, int side, SceneObject* parent) {
    // Seat 1 sits on +x and seat 2 on -x; each board turns its cards towards its own seat.
    const float x = side == 1 ? 0.46f : -0.46f;
    const float turn = side == 1 ? -90.0f : 90.0f;
    SceneObject& board =
        Place(scene, "board" + std::to_string(roster.board) + "_p" + std::to_string(side), parent,
              {x, 0.75f, 0}, {0, turn, 0});
    SceneObject& base =
        Shape(scene, "base", &board, MeshShape::Box, {0, 0.01f, 0.13f}, {0.66f, 0.02f, 0.42f},
              {1, 1, 1, 1}, "textures/board_" + roster.folder);
    base.set_tag(side == 1 ? "player1Colorify" : "player2Colorify");
    base.AddComponent<BoxCollider>();
    for (int depth = 1; depth < kRows; ++depth) {
        Shape(scene, "grada" + std::to_string(depth), &board, MeshShape::Box,
              {0, 0.01f + depth * kRowRise / 2, depth * kRowDepth}, {0.6f, depth * kRowRise, 0.07f},
              {0.85f, 0.85f, 0.85f, 1}, "textures/board_" + roster.folder);
    }
    AddCards(scene, board, roster);
    AddSecretCard(scene, board, roster.folder);
    return board;
}

}  // namespace fd::content
