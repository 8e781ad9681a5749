#include "match_screen/ControlInterfaz.h"

namespace fd {

ControlInterfaz::ControlInterfaz() {
    Operation("SwitchElementosTurnoJugador", &ControlInterfaz::SwitchElementosTurnoJugador);
    Operation("IniciarSeleccionFichas", &ControlInterfaz::IniciarSeleccionFichas);
    Operation("ChangeVisibilityPanelJuego", &ControlInterfaz::ChangeVisibilityPanelJuego);
    Operation("ChangeVisibilityPanelChangePlayer",
              &ControlInterfaz::ChangeVisibilityPanelChangePlayer);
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

}  // namespace fd
