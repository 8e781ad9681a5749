#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/audio_output.h"
#include "platform/component.h"

namespace fd {

/// The match screen controller. For now it only records the calls the match controller makes
/// into it; the panels come with the match screen.
class ControlPartida;

class ControlInterfaz : public Component {
  public:
    ControlInterfaz();
    void Awake() override;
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

    /// The coin panel's choices: the first one throws the coin, later ones do nothing more.
    void ElegidoLadoCoin(std::string lado);
    /// Opens or closes the coin panel.
    void ChangeVisibilityPanelCoin();

    /// The sound of the coin toss.
    std::shared_ptr<AudioClip> SoundCoin;

    /// Every call received, oldest first, e.g. "IniciarSeleccionFichas(1)".
    std::vector<std::string> calls;

  private:
    ControlPartida* CtrlPartida = nullptr;
};

}  // namespace fd
