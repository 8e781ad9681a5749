#include "content/room1/screen_panels_builder_parts.h"
#include "match/ControlPartida.h"
#include "match_screen/fichaMover.h"
#include "platform/log.h"

namespace fd::content {
namespace {

void AddMovers(SceneObject* board) {
    SceneObject* fichas = board ? board->FindChild("fichas") : nullptr;
    if (!fichas) {
        Log("room1: a board without \"fichas\" gets no card movers");
        return;
    }
    // Each card's hinge sits at its lower edge, so the mover tips the card over that edge.
    for (SceneObject* card : fichas->children())
        card->AddComponent<fichaMover>();
}

}  // namespace

void AddCardMovers(ControlPartida& controller) {
    for (SceneObject* board : controller.allP1Boards)
        AddMovers(board);
    for (SceneObject* board : controller.allP2Boards)
        AddMovers(board);
}

}  // namespace fd::content
