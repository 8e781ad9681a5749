// Character selection, the end of a match, the history, the options and the hint offer.
#include <charconv>

#include "match/ControlPartida.h"
#include "match/fichaAtributos.h"
#include "match_screen/ControlInterfaz.h"
#include "menu/settings_keys.h"
#include "platform/engine.h"
#include "platform/log.h"
#include "platform/scene.h"
#include "platform/settings_store.h"

namespace fd {
namespace {

fichaAtributos* CardOf(SceneObject* board, int number) {
    SceneObject* card = board ? board->FindPath("fichas/ficha" + std::to_string(number)) : nullptr;
    if (!card) {
        Log("ControlInterfaz: no card " + std::to_string(number) + " on the board");
        return nullptr;
    }
    return card->GetComponent<fichaAtributos>();
}

}  // namespace

void ControlInterfaz::RegisterEndgameOperations() {
    Operation("ShowCPUResult", &ControlInterfaz::ShowCPUResult);
    Operation("ShowGameResult", &ControlInterfaz::ShowGameResult);
    Operation("PlayerEligeFicha", &ControlInterfaz::PlayerEligeFicha);
    Operation("PlayerConfirmaFicha", &ControlInterfaz::PlayerConfirmaFicha);
}

void ControlInterfaz::ShowCPUResult() {
    calls.push_back("ShowCPUResult()");
}

void ControlInterfaz::ShowGameResult(bool playerHasWon) {
    calls.push_back(std::string("ShowGameResult(") + (playerHasWon ? "true" : "false") + ")");
}

// Only the controller's side of character selection for now: the ids and the secret cards.
void ControlInterfaz::PlayerEligeFicha(std::string ficha) {
    calls.push_back("PlayerEligeFicha(" + ficha + ")");
    if (!CtrlPartida)
        return;
    int number = 0;
    const auto [end, error] = std::from_chars(ficha.data(), ficha.data() + ficha.size(), number);
    if (error != std::errc() || end != ficha.data() + ficha.size() || number < 1 || number > 24) {
        Log("ControlInterfaz: no card slot " + ficha);
        return;
    }
    (CtrlPartida->personajePlayer ? CtrlPartida->player2CharId : CtrlPartida->player1CharId) =
        number;
}

void ControlInterfaz::PlayerConfirmaFicha() {
    calls.push_back("PlayerConfirmaFicha()");
    if (!CtrlPartida)
        return;
    ControlPartida& c = *CtrlPartida;
    if (!c.personajePlayer) {
        c.personajePlayer = CardOf(c.tableroJugador, c.player1CharId);
    } else if (!c.personajePlayer2) {
        c.personajePlayer2 = CardOf(c.tableroJugador2, c.player2CharId);
    }
    if (Settings().ReadInt(keys::kPlayers) == 1 && c.personajePlayer && !c.personajePlayer2) {
        c.player2CharId = engine().random().Range(1, 24);
        for (int retry = 0; retry < 3 && c.player2CharId == c.player1CharId; ++retry)
            c.player2CharId = engine().random().Range(1, 24);
        c.personajePlayer2 = CardOf(c.tableroJugador2, c.player2CharId);
    }
}

}  // namespace fd
