#include "match_screen/ControlInterfaz.h"

#include <charconv>

#include "match/ControlPartida.h"
#include "match/fichaAtributos.h"
#include "menu/settings_keys.h"
#include "platform/engine.h"
#include "platform/host_bridge.h"
#include "platform/log.h"
#include "platform/scene.h"
#include "platform/settings_store.h"

namespace fd {

ControlInterfaz::ControlInterfaz() {
    Operation("SwitchElementosTurnoJugador", &ControlInterfaz::SwitchElementosTurnoJugador);
    Operation("IniciarSeleccionFichas", &ControlInterfaz::IniciarSeleccionFichas);
    Operation("ChangeVisibilityPanelJuego", &ControlInterfaz::ChangeVisibilityPanelJuego);
    Operation("ChangeVisibilityPanelChangePlayer",
              &ControlInterfaz::ChangeVisibilityPanelChangePlayer);
    Operation("ElegidoLadoCoin", &ControlInterfaz::ElegidoLadoCoin);
    Operation("ChangeVisibilityPanelCoin", &ControlInterfaz::ChangeVisibilityPanelCoin);
    Operation("MostrarRespuesta", &ControlInterfaz::MostrarRespuesta);
    RegisterEndgameOperations();
}

void ControlInterfaz::Awake() {
    SoundCoin = engine().assets().LoadClip("sounds/coin");
    SoundCorrect = engine().assets().LoadClip("sounds/yes");
    SoundIncorrect = engine().assets().LoadClip("sounds/no");
    if (SceneObject* game = scene().FindWithTag("GameController")) {
        CtrlPartida = game->GetComponent<ControlPartida>();
    }
}

void ControlInterfaz::ElegidoLadoCoin(std::string lado) {
    Bridge().ShowInterstitial();
    if (!CtrlPartida || !CtrlPartida->caraElegida.empty())
        return;
    CtrlPartida->caraElegida = lado;
    CtrlPartida->LanzarMoneda();
    ChangeVisibilityPanelCoin();
}

void ControlInterfaz::ChangeVisibilityPanelCoin() {
    calls.push_back("ChangeVisibilityPanelCoin()");
}

void ControlInterfaz::SwitchElementosTurnoJugador() {
    calls.push_back("SwitchElementosTurnoJugador()");
}

void ControlInterfaz::IniciarSeleccionFichas(int player) {
    calls.push_back("IniciarSeleccionFichas(" + std::to_string(player) + ")");
}

void ControlInterfaz::ChangeVisibilityPanelJuego() {
    calls.push_back("ChangeVisibilityPanelJuego()");
}

void ControlInterfaz::ChangeVisibilityPanelChangePlayer() {
    calls.push_back("ChangeVisibilityPanelChangePlayer()");
}

void ControlInterfaz::MostrarRespuesta(std::string pregunta, std::string respuesta) {
    calls.push_back("MostrarRespuesta(" + pregunta + ", " + respuesta + ")");
}

}  // namespace fd
