#include "match/ControlPartida.h"
#include "match_screen/ControlInterfaz.h"
#include "match_screen/screen_wiring.h"
#include "platform/render/mesh_renderer.h"

namespace fd {
namespace {

void ConcealTableCard(SceneObject* tableCard, bool concealed) {
    auto* renderer = tableCard ? tableCard->GetComponentInChildren<MeshRenderer>() : nullptr;
    if (!renderer) {
        wiring::LogMissing("the table card of a secret character");
        return;
    }
    renderer->conceal_front = concealed;
}

}  // namespace

// Both faces of a secret card stand on the table, each turned to its owner's seat; a card's
// portrait is drawn only while its owner holds the device, so neither the computer's card nor,
// in a two-player match, the card of the player who hands the device over can be read.
void ControlInterfaz::ShowSecretCardsTo(int side) {
    if (!CtrlPartida)
        return;
    ConcealTableCard(CtrlPartida->fichaJugador, side != 1);
    ConcealTableCard(CtrlPartida->fichaJugador2, side != 2);
}

}  // namespace fd
