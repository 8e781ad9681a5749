#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "match/match_screen_port.h"
#include "platform/audio_output.h"
#include "platform/component.h"

namespace fd {

class ControlPartida;
class Image;
class TextLabel;
class fichaAtributos;

/// The match screen controller: every panel, button and card panel of the match scene and the
/// flow of a turn as the players see it.
class ControlInterfaz : public Component, public MatchScreenPort {
  public:
    ControlInterfaz();
    const char* type_name() const override { return "ControlInterfaz"; }
    nlohmann::json Fields() const override;

    // ==== Set-up, sounds, banner and the coin panel (ControlInterfaz.cpp). ====

    /// The match screen's start-up, after the match controller's own.
    void Start() override;
    /// Puts the current language's texts on the labels.
    void InicializarPorIdioma();
    /// Copies the names and pictures of player 1's board into both card panels.
    void InicializarFichas();
    /// Paints the table objects and the two avatar backgrounds in the player colours.
    void ColorBoards();
    /// Hides every panel but the headers, the turn markers, the result and the hint offer.
    void HideAllPanels();
    /// Plays the tap sound.
    void ClickSound();
    /// Plays `audio`, or the tap sound when there is none.
    void ClickButtonSound(const std::shared_ptr<AudioClip>& audio);
    /// Plays the coin, yes or no sound the rules ask for.
    void PlayMatchSound(MatchSound sound) override;
    /// Shows `text` on the banner tagged "mensaje" for `seconds`, if there is one.
    void ShowBannerMessage(std::string text, float seconds) override;
    /// The coin panel's choices: the first one throws the coin, later ones do nothing more.
    void ElegidoLadoCoin(std::string lado);
    /// Opens or closes the coin panel.
    void ChangeVisibilityPanelCoin();

    /// The coin panel and its caption.
    SceneObject* panelCoin = nullptr;
    TextLabel* TextoElegirLadoCoin = nullptr;
    /// The labels given the current language's texts at start.
    TextLabel* C_ButtonResolve = nullptr;
    TextLabel* C_ButtonAsk = nullptr;
    TextLabel* C_TitleHistory = nullptr;
    TextLabel* C_TitleResolve = nullptr;
    TextLabel* C_TitleNewQuestion = nullptr;
    TextLabel* C_OptionsExitGame = nullptr;
    TextLabel* C_ResolveText = nullptr;
    TextLabel* C_ResolveAdvice = nullptr;
    TextLabel* C_Hair = nullptr;
    TextLabel* C_Eyes = nullptr;
    TextLabel* C_Accessories = nullptr;
    TextLabel* C_Other = nullptr;
    TextLabel* C_HairBrown = nullptr;
    TextLabel* C_HairBlack = nullptr;
    TextLabel* C_HairBlonde = nullptr;
    TextLabel* C_HairGinger = nullptr;
    TextLabel* C_HairLong = nullptr;
    TextLabel* C_HairShort = nullptr;
    TextLabel* C_HairBald = nullptr;
    TextLabel* C_EyesBrown = nullptr;
    TextLabel* C_EyesGreen = nullptr;
    TextLabel* C_EyesBlue = nullptr;
    TextLabel* C_AccGlasses = nullptr;
    TextLabel* C_AccEarrings = nullptr;
    TextLabel* C_AccHair = nullptr;
    TextLabel* C_AccHat = nullptr;
    TextLabel* C_OtherSkinW = nullptr;
    TextLabel* C_OtherSkinB = nullptr;
    TextLabel* C_OtherBeard = nullptr;
    TextLabel* C_OtherMoustache = nullptr;
    TextLabel* C_ConfirmQuestionTitle = nullptr;
    TextLabel* C_ConfirmQuestionHeader = nullptr;
    TextLabel* C_HairTitle = nullptr;
    TextLabel* C_EyesTitle = nullptr;
    TextLabel* C_AccTitle = nullptr;
    TextLabel* C_OtherTitle = nullptr;
    TextLabel* C_VictoryButtonExit = nullptr;
    TextLabel* C_VictoryButtonRepeat = nullptr;
    TextLabel* C_CPUResolvesTitle = nullptr;
    /// The hint button's label; its parent, the button, goes once the hint is used.
    TextLabel* C_Help = nullptr;
    TextLabel* C_HelpTitle = nullptr;
    /// The tap, coin toss, yes answer, no answer and card tap sounds.
    std::shared_ptr<AudioClip> SoundClick;
    std::shared_ptr<AudioClip> SoundCoin;
    std::shared_ptr<AudioClip> SoundCorrect;
    std::shared_ptr<AudioClip> SoundIncorrect;
    std::shared_ptr<AudioClip> SoundTouchCard;
    /// Two objects shown only in a two-player match.
    SceneObject* hider1 = nullptr;
    SceneObject* hider2 = nullptr;
    /// The avatar backgrounds, tinted with the player colours.
    Image* P1avatarBack = nullptr;
    Image* P2avatarBack = nullptr;

    // ==== Asking a question (ControlInterfaz_question.cpp). ====

    /// Opens or closes the question category chooser; nothing on the computer's turn.
    void ChangeVisibilityPanelPreguntas();
    /// Each opens its category's question panel in place of the chooser.
    void ChangeVisibilityPanelHair();
    void ChangeVisibilityPanelEyes();
    void ChangeVisibilityPanelAccessories();
    void ChangeVisibilityPanelOther();
    /// A question button: asks to confirm question code `QuestionType`.
    void MakeQuestion(std::string QuestionType);
    /// Shows or hides the question confirmation.
    void ChangeVisibilityPanelConfirm();
    /// Asks the chosen question: answers, logs, sounds and shows it.
    void ConfirmQuestion();
    /// Shows the answer panel with a question sentence and its yes or no word.
    void MostrarRespuesta(std::string pregunta, std::string respuesta) override;
    /// Dismisses the answer panel and carries the turn on.
    void OcultarRespuesta();

    /// The category chooser, the four question panels, the confirmation and the answer.
    SceneObject* panelPreguntas = nullptr;
    SceneObject* panelHair = nullptr;
    SceneObject* panelEyes = nullptr;
    SceneObject* panelAccessories = nullptr;
    SceneObject* panelOther = nullptr;
    SceneObject* panelConfirm = nullptr;
    SceneObject* panelRespuesta = nullptr;

    // ==== The card panel (ControlInterfaz_cards.cpp). ====

    /// Opens the card panel of the side on turn, or closes it and makes the board follow.
    void ChangeVisibilityPanelFichas();
    /// A tap on card slot `numeroFicha` ("1" to "24"): crosses it out or restores it.
    void CambiarEstadoFichaInterfaz(std::string numeroFicha);

    /// The card panel.
    SceneObject* panelFichas = nullptr;
    /// Opacity, out of 255, of a crossed-out card's picture.
    std::uint8_t AlphaFichasOff = 60;

    // ==== Turns: the bar, the headers and the hand-over (ControlInterfaz_turns.cpp). ====

    /// Redraws the turn display after a turn change.
    void SwitchElementosTurnoJugador() override;
    /// Shows the turn marker of the side on turn and hides the other.
    void RepintarCabeceraTurno();
    /// Shows the in-turn button bar when it is hidden, hides it when it is shown.
    void ChangeVisibilityPanelJuego() override;
    /// Opens the hand-over screen, or completes the hand-over when it is shown.
    void ChangeVisibilityPanelChangePlayer() override;

    /// The in-turn button bar.
    SceneObject* panelJuego = nullptr;
    /// The two headers ("stats", "remaining") and their turn markers (each with an image).
    SceneObject* panelPlayer = nullptr;
    SceneObject* flechaPlayer = nullptr;
    SceneObject* panelCPU = nullptr;
    SceneObject* flechaCPU = nullptr;
    /// The hand-over screen of a two-player match.
    SceneObject* panelChangePlayer = nullptr;

    // ==== Character selection (ControlInterfaz_endgame.cpp). ====

    /// Opens character selection for `player`.
    void IniciarSeleccionFichas(int player) override;
    /// A tap on selection slot `ficha` ("1" to "24"): the card number of the side choosing.
    void PlayerEligeFicha(std::string ficha);
    /// Confirms the choice: sets that side's secret card and, against the computer, draws its.
    void PlayerConfirmaFicha();

    /// The selection panel.
    SceneObject* panelElegirFicha = nullptr;

    // ==== Naming a character and the result (ControlInterfaz_result.cpp). ====

    /// The bar's "resolver": opens the card panel of the side on turn for naming a character.
    void Resolver();
    /// A tap on card slot `numeroFicha` while naming: asks to confirm that character.
    void AbrirPanelConfirmarResolver(std::string numeroFicha);
    /// Hides the naming confirmation; the card panel stays open for naming.
    void CerrarPanelConfirmarResolver();
    /// Decides the match with the picked name and stores the winner as the next starter.
    void ConfirmarResolucion();
    /// Shows the result panel; `playerHasWon` is whether the side on turn named the right card.
    void ShowGameResult(bool playerHasWon) override;
    /// Shows that the computer named the human's character.
    void ShowCPUResult() override;
    /// The button of the computer's naming panel: shows the human's loss.
    void showYouLose();

    /// The naming confirmation, the result and the computer's naming panel.
    SceneObject* panelConfirmResolver = nullptr;
    SceneObject* panelGameResult = nullptr;
    SceneObject* panelCPUResolved = nullptr;
    /// The sounds of a won and of a lost match.
    std::shared_ptr<AudioClip> SoundWin;
    std::shared_ptr<AudioClip> SoundLose;

    // ==== The question history (ControlInterfaz_history.cpp). ====

    /// Opens or closes the question history.
    void ChangeVisibilityPanelHistory();
    /// Redraws the history rows from the question log, newest first.
    void ActualizaLog();

    /// The history panel.
    SceneObject* panelHistorial = nullptr;

    // ==== Options, leaving and the back key (ControlInterfaz_options.cpp). ====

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
    /// Steps back through the panels when the back key went down this frame.
    void Update() override;

    /// The options panel and the leave-the-match confirmation.
    SceneObject* panelOptions = nullptr;
    SceneObject* panelExitGame = nullptr;
    /// The options panel's switches, each with its off mark "isOff".
    SceneObject* buttonMusic = nullptr;
    SceneObject* buttonSfx = nullptr;

    // ==== The hint offer and rewarded videos (ControlInterfaz_rewarded.cpp). ====

    /// The hint offer panel (`panelRewarded`), where the rules draw a hint.
    SceneObject* HintPanel() const override;
    /// The bar's "help": opens the hint offer, or closes it when it is shown.
    void ShowPanelRewarded();
    /// Asks the host for a video paying reward kind `type` (0 the hint, 1 the coins once more).
    void RequestRewardedVideo(int type);
    /// The host's report that the video was watched: takes both offers away and starts the check.
    void VideoSuccCallBack();
    /// Waits in real time while another reward is pending, then pays what was asked for.
    Routine CheckRewardedVideo();

    /// The hint offer panel.
    SceneObject* panelRewarded = nullptr;

  private:
    // Set-up and helpers every area shares (ControlInterfaz.cpp).
    void RegisterSetUpOperations();
    bool CpuOnTurn() const;
    SceneObject* BoardOnTurn() const;
    void LockCamera(bool locked);
    // Asking (ControlInterfaz_question.cpp).
    void RegisterQuestionOperations();
    void ShowCategory(SceneObject* panel, std::string_view field);
    // Cards (ControlInterfaz_cards.cpp).
    void RegisterCardOperations();
    void CopiaFichas_TableroToInterface();
    void CopiaFichas_InterfaceToTablero();
    void BajarFichasDescartadasCPU();
    void DrawSlot(SceneObject& slot, bool crossed);
    /// Shows the naming look of the card panel while `resolviendo`, and hides it otherwise.
    void DrawNamingMode();
    void PassTurnAfterCards();
    bool HintOffered(int side, int remaining) const;
    // Turns (ControlInterfaz_turns.cpp).
    void RegisterTurnOperations();
    void RedrawBarButtons();
    void MoveCameraToSeat(int side);
    // Selection (ControlInterfaz_endgame.cpp).
    void RegisterEndgameOperations();
    std::string CardPicturePath(const std::string& number) const;
    void ShowCardPicture(SceneObject* root, const std::string& path, const std::string& number);
    void ShowCardOnTable(SceneObject* tableCard, int number);
    void DrawCpuCharacter();
    void ContinueOpening(int players);
    // Result (ControlInterfaz_result.cpp).
    int ShowVictory(bool playerHasWon, int players);
    int ShowLoss();
    void ShowSecretCards(int players);
    // The secret cards' faces on the table (ControlInterfaz_secret_cards.cpp).
    /// Lets only side `side` (0: nobody) see its own secret card's face on the table.
    void ShowSecretCardsTo(int side);
    // Options and the back key (ControlInterfaz_options.cpp).
    void StepBack();
    bool HandOverUnderWay() const;
    // Rewarded videos (ControlInterfaz_rewarded.cpp).
    bool RewardStillOpen(int type) const;
    void PayDouble();
    void PayHint();
    void SetOffersInteractable(bool interactable);
    void ShowDoubleOffer(bool shown);

    ControlPartida* CtrlPartida = nullptr;
    std::string CFolder = "default";
    std::string PreguntaPorConfirmar;
    bool resolviendo = false;
    bool descartando = false;
    int turnosPasados = 0;
    bool assistantReady = false;
    bool assistantResponse = false;
    std::string nombreResolver;
    int coinsOnHold = 0;
    // A result is paid once per match, and its double once.
    bool resultadoMostrado = false;
    bool dobleCobrado = false;
};

}  // namespace fd
