#pragma once

#include <string>
#include <vector>

#include "platform/component.h"

namespace fd {

/// The match screen controller. For now it only records the calls the match controller makes
/// into it; the panels come with the match screen.
class ControlInterfaz : public Component {
  public:
    ControlInterfaz();
    const char* type_name() const override { return "ControlInterfaz"; }
    nlohmann::json Fields() const override { return {{"calls", calls}}; }

    /// Redraws the turn display.
    void SwitchElementosTurnoJugador();
    /// Opens character selection for `player`.
    void IniciarSeleccionFichas(int player);
    /// Shows or hides the in-turn button bar.
    void ChangeVisibilityPanelJuego();
    /// Opens or closes the hand-over screen.
    void ChangeVisibilityPanelChangePlayer();

    /// Every call received, oldest first, e.g. "IniciarSeleccionFichas(1)".
    std::vector<std::string> calls;
};

}  // namespace fd
