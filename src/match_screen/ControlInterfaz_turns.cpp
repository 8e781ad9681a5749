// The turn display: the button bar, the turn markers and banners, and the hand-over screen of
// a two-player match.
#include "match/ControlPartida.h"
#include "match_screen/ControlInterfaz.h"
#include "match_screen/screen_wiring.h"
#include "menu/settings_keys.h"
#include "platform/scene.h"
#include "platform/settings_store.h"
#include "platform/ui/button.h"
#include "texts/Diccionario.h"
#include "texts/format_text.h"

namespace fd {
namespace {

using wiring::IsShown;
using wiring::SetShown;

constexpr const char* kBarButtons[] = {"newQuestion", "resolver", "zoomCards", "help"};

}  // namespace

void ControlInterfaz::RegisterTurnOperations() {
    Operation("SwitchElementosTurnoJugador", &ControlInterfaz::SwitchElementosTurnoJugador);
    Operation("RepintarCabeceraTurno", &ControlInterfaz::RepintarCabeceraTurno);
    Operation("ChangeVisibilityPanelJuego", &ControlInterfaz::ChangeVisibilityPanelJuego);
    Operation("ChangeVisibilityPanelChangePlayer",
              &ControlInterfaz::ChangeVisibilityPanelChangePlayer);
}

void ControlInterfaz::SwitchElementosTurnoJugador() {
    if (!CtrlPartida)
        return;
    const ControlPartida& c = *CtrlPartida;
    RedrawBarButtons();
    ++turnosPasados;
    RepintarCabeceraTurno();
    // The first change only settles who starts, and the computer's turns need no announcing.
    if (turnosPasados >= 2 && (c.turnoDe == 1 || Settings().ReadInt(keys::kPlayers) == 2))
        CtrlPartida->MostrarMensaje(Diccionario::YourTurn(c.turnoDe));
}

// The toss winner and a replay's starter are set after the first turn change has drawn the bar,
// so the bar is drawn again for whoever is on turn each time it comes up.
void ControlInterfaz::RedrawBarButtons() {
    ControlPartida& c = *CtrlPartida;
    // On the computer's turn the bar stays in view but does nothing.
    const bool human = c.TurnoDeJugador();
    for (const char* name : kBarButtons) {
        if (auto* button = wiring::WidgetAt<Button>(panelJuego, name, "panelJuego"))
            button->interactable = human;
    }
    const int remaining = c.turnoDe == 1 ? c.restantesPlayer1 : c.restantesPlayer2;
    const bool hint = (c.turnoDe == 1 || c.turnoDe == 2) && HintOffered(c.turnoDe, remaining);
    SetShown(wiring::Child(panelJuego, "help", "panelJuego"), hint, "panelJuego/help");
}

void ControlInterfaz::RepintarCabeceraTurno() {
    const int turno = CtrlPartida ? CtrlPartida->turnoDe : 0;
    SetShown(flechaPlayer, turno == 1, "flechaPlayer");
    SetShown(flechaCPU, turno == 2, "flechaCPU");
}

void ControlInterfaz::ChangeVisibilityPanelJuego() {
    if (IsShown(panelJuego)) {
        SetShown(panelJuego, false, "panelJuego");
        LockCamera(true);
        return;
    }
    LockCamera(false);
    HideAllPanels();
    RepintarCabeceraTurno();
    if (CtrlPartida)
        RedrawBarButtons();
    SetShown(panelJuego, true, "panelJuego");
}

void ControlInterfaz::ChangeVisibilityPanelChangePlayer() {
    if (!CtrlPartida)
        return;
    // The side not on turn is the one who takes the device next.
    const int next = CtrlPartida->turnoDe == 1 ? 2 : 1;
    if (!IsShown(panelChangePlayer)) {
        wiring::SetTextAt(panelChangePlayer, "Panel/titulo",
                          FormatText(Diccionario::NextPlayerTurn(), next), "panelChangePlayer");
        ShowSecretCardsTo(0);
        SetShown(panelChangePlayer, true, "panelChangePlayer");
        return;
    }
    MoveCameraToSeat(next);
    SetShown(panelChangePlayer, false, "panelChangePlayer");
    CtrlPartida->CambiarTurnoJugador();
    ShowSecretCardsTo(CtrlPartida->turnoDe);
    ChangeVisibilityPanelJuego();
}

void ControlInterfaz::MoveCameraToSeat(int side) {
    SceneObject* seat = side == 2 ? CtrlPartida->posicionJugador2 : CtrlPartida->posicionJugador;
    SceneObject* camera = scene().main_camera();
    SceneObject* target = scene().Find(side == 2 ? "lookAt2" : "lookAt1");
    if (!seat || !camera || !target) {
        wiring::LogMissing("the camera, the seat or the facing point of side " +
                           std::to_string(side));
        return;
    }
    camera->transform().set_position(seat->transform().position());
    camera->transform().LookAt(target->transform().position());
}

}  // namespace fd
