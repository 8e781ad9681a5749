#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/audio_output.h"
#include "platform/component.h"

namespace fd {

class ControlPartida;

/// The match screen controller: every panel, button and card panel of the match scene and the
/// flow of a turn as the players see it. Its calls are still recorded in `calls` until every
/// panel is in place.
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

    /// Shows the answer panel with a question sentence and its yes or no word.
    void MostrarRespuesta(std::string pregunta, std::string respuesta);
    // Character selection, the end of a match, the history, the options and the hint offer
    // (ControlInterfaz_endgame.cpp and its neighbours).

    /// Shows that the computer named the human's character.
    void ShowCPUResult();
    /// Shows the result panel; `playerHasWon` is whether the human won a one-player match.
    void ShowGameResult(bool playerHasWon);

    /// A tap on selection slot `ficha` ("1" to "24"): the card number of the side choosing.
    void PlayerEligeFicha(std::string ficha);
    /// Confirms the choice: sets that side's secret card and, against the computer, draws its.
    void PlayerConfirmaFicha();

    /// The sound of the coin toss.
    std::shared_ptr<AudioClip> SoundCoin;
    /// The sounds of a yes and of a no answer.
    std::shared_ptr<AudioClip> SoundCorrect;
    std::shared_ptr<AudioClip> SoundIncorrect;

    /// Every call received, oldest first, e.g. "IniciarSeleccionFichas(1)".
    std::vector<std::string> calls;

  private:
    void RegisterEndgameOperations();

    ControlPartida* CtrlPartida = nullptr;
};

}  // namespace fd
