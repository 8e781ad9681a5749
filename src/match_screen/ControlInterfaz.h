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

    /// Opens character selection for `player`.
    void IniciarSeleccionFichas(int player);
    /// A tap on selection slot `ficha` ("1" to "24"): the card number of the side choosing.
    void PlayerEligeFicha(std::string ficha);
    /// Confirms the choice: sets that side's secret card and, against the computer, draws its.
    void PlayerConfirmaFicha();

    /// The bar's "resolver": opens the card panel of the side on turn for naming a character.
    void Resolver();
    /// A tap on card slot `numeroFicha` while naming: asks to confirm that character.
    void AbrirPanelConfirmarResolver(std::string numeroFicha);
    /// Hides the naming confirmation; the card panel stays open for naming.
    void CerrarPanelConfirmarResolver();
    /// Decides the match with the picked name and stores the winner as the next starter.
    void ConfirmarResolucion();
    /// Shows the result panel; `playerHasWon` is whether the side on turn named the right card.
    void ShowGameResult(bool playerHasWon);
    /// Shows that the computer named the human's character.
    void ShowCPUResult();
    /// The button of the computer's naming panel: shows the human's loss.
    void showYouLose();

    /// Opens or closes the question history.
    void ChangeVisibilityPanelHistory();
    /// Redraws the history rows from the question log, newest first.
    void ActualizaLog();

    /// Opens the options panel.
    void ShowOptions();
    /// Redraws the music and sound off marks from the stored switches.
    void DrawOptionsControls();
    /// Opens the leave-the-match confirmation.
    void ShowExitGame();
    /// Leaves the match for the menu.
    void ReturnToMenu();
    /// Plays again: loads the match scene anew.
    void ReloadCurrentScene();

    /// The bar's "help": opens the hint offer, or closes it when it is shown.
    void ShowPanelRewarded();
    /// Asks the host for a video paying reward kind `type` (0 the hint, 1 the coins once more).
    void RequestRewardedVideo(int type);
    /// The host's report that the video was watched: takes both offers away and starts the check.
    void VideoSuccCallBack();
    /// Waits in real time while another reward is pending, then pays what was asked for.
    Routine CheckRewardedVideo();

    /// The panels of selection, naming, result, history, options and hint offer.
    SceneObject* panelHistorial = nullptr;
    SceneObject* panelConfirmResolver = nullptr;
    SceneObject* panelGameResult = nullptr;
    SceneObject* panelCPUResolved = nullptr;
    SceneObject* panelOptions = nullptr;
    SceneObject* panelExitGame = nullptr;
    SceneObject* panelElegirFicha = nullptr;
    SceneObject* panelRewarded = nullptr;
    /// The options panel's switches, each with its off mark "isOff".
    SceneObject* buttonMusic = nullptr;
    SceneObject* buttonSfx = nullptr;
    /// The sounds of a won and of a lost match.
    std::shared_ptr<AudioClip> SoundWin;
    std::shared_ptr<AudioClip> SoundLose;

    /// The sound of the coin toss.
    std::shared_ptr<AudioClip> SoundCoin;
    /// The sounds of a yes and of a no answer.
    std::shared_ptr<AudioClip> SoundCorrect;
    std::shared_ptr<AudioClip> SoundIncorrect;

    /// Every call received, oldest first, e.g. "IniciarSeleccionFichas(1)".
    std::vector<std::string> calls;

  private:
    void RegisterEndgameOperations();
    void PayMatchReward(bool won);
    void ShowBothSecrets();
    void SetOffersInteractable(bool interactable);
    void ShowDoubleOffer(bool shown);

    std::string nombreResolver;
    int coinsOnHold = 0;
    // A result is paid once per match, and its double once.
    bool resultadoMostrado = false;
    bool dobleCobrado = false;

    ControlPartida* CtrlPartida = nullptr;
};

}  // namespace fd
