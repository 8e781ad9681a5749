#pragma once

#include <string>

namespace fd {

class SceneObject;

/// The sounds the rules ask the screen to play.
enum class MatchSound { Coin, Correct, Incorrect };

/// What the match rules need of the match screen: the rules decide, the screen shows. The
/// screen component implements it; the rules find it on the object tagged "UIController".
class MatchScreenPort {
  public:
    virtual ~MatchScreenPort() = default;

    /// Redraws the turn display after a turn change.
    virtual void SwitchElementosTurnoJugador() = 0;
    /// Opens character selection for `player`.
    virtual void IniciarSeleccionFichas(int player) = 0;
    /// Shows the in-turn button bar when it is hidden, hides it when it is shown.
    virtual void ChangeVisibilityPanelJuego() = 0;
    /// Opens the hand-over screen, or completes the hand-over when it is shown.
    virtual void ChangeVisibilityPanelChangePlayer() = 0;
    /// Shows the answer panel with a question sentence and its yes or no word.
    virtual void MostrarRespuesta(std::string pregunta, std::string respuesta) = 0;
    /// Shows that the computer named the human's character.
    virtual void ShowCPUResult() = 0;
    /// Shows the result panel; `playerHasWon` is whether the side on turn named the right card.
    virtual void ShowGameResult(bool playerHasWon) = 0;
    /// Shows `text` on the message banner for `seconds`.
    virtual void ShowBannerMessage(std::string text, float seconds) = 0;
    /// Plays one of the rules' sounds through the sound switches.
    virtual void PlayMatchSound(MatchSound sound) = 0;
    /// The hint offer panel, in whose child "ventana" a hint is drawn; null when there is none.
    virtual SceneObject* HintPanel() const = 0;
};

}  // namespace fd
