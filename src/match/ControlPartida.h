#pragma once

#include <array>
#include <string>
#include <vector>

#include "platform/component.h"

namespace fd {

class MatchScreenPort;
class SceneObject;
class fichaAtributos;

/// The rules object of a match: it picks the board, holds the two secret cards, whose turn it
/// is, the remaining counts and the question log, and runs the opening and the computer side.
class ControlPartida : public Component {
  public:
    ControlPartida();
    const char* type_name() const override { return "ControlPartida"; }
    nlohmann::json Fields() const override;

    /// The scene start: board, cards, starting side, camera approach, table colours.
    void Start() override;

    // Turn state and services for the match screen.
    /// Hands the turn to the other side (any value but 1 becomes 1) and redraws the turn display.
    void CambiarTurnoJugador();
    /// Whether a human is on turn: always in a two-player match, on turn 1 against the computer.
    bool TurnoDeJugador();
    /// Starts the computer's turn 2 seconds from now.
    void RespuestaCPU();
    /// Shows a floating message for 1.5 s on the match screen's banner, if there is one.
    void MostrarMensaje(std::string texto);
    /// Appends a question line and an answer line to the log.
    void GuardarLog(std::string textoPregunta, std::string respuesta);
    /// Paints the objects tagged "player1Colorify" and "player2Colorify" in the players' colours.
    void ColorBoards();

    // Question checks.
    /// The answer to `pregunta` about `checkForAssistant`, or, without a card, about the secret
    /// card of the side not on turn.
    bool CheckPreguntaCorrecta(const std::string& pregunta,
                               const fichaAtributos* checkForAssistant);
    /// Whether `nombreElegido` names the secret card of the side not on turn, ignoring case.
    bool ComprobarAciertoPlayer(const std::string& nombreElegido);

    // The opening.
    /// One step of the camera's approach to the table.
    void GoToTable();
    /// Starts the move to the seat when the starter is already known (a replay).
    void UbicarCamara();
    /// Throws the coin with a seeded spin; it is read 1.5 s later.
    void LanzarMoneda();
    /// Reads the coin, stores and announces who starts, and sends the camera to the seat.
    void FinalizarMoneda();
    /// One step of the camera's move to the seat of the player at the device.
    void UbicarJugador();
    /// Two-player matches: opens the hand-over screen for the starting player.
    void ShowPlayerTurn();
    /// Shows the start message and, when the computer starts, schedules its first turn.
    void MensajeInicio();
    /// The side the coin shows for a rotation about its z axis: "cruz" strictly between 170°
    /// and 190°, "cara" otherwise.
    static std::string LadoMoneda(float z_degrees);

    // The computer opponent.
    /// Plays one computer turn: names the human's character when it can, otherwise asks one
    /// random question that still splits its candidates and rules out what the answer denies.
    void IniciarTurnoCPU();
    /// How many entries of `tiposPreguntas` are still questions (not blank).
    int PreguntasRestantesCPU();
    /// Whether `pregunta` cannot tell the computer's remaining candidates apart.
    bool PreguntaSinFichas(const std::string& pregunta);
    /// Rules out the candidates that contradict answer `acertada` to `pregunta` and recounts.
    void DescartarFichasCPU(const std::string& pregunta, bool acertada);
    /// Names one remaining candidate at random and hands the outcome to the match screen.
    void CPU_Resuelve();

    // The hint assistant.
    /// Reveals one attribute of the opponent's secret card, chosen among those on which the
    /// asking side's raised cards differ, in the hint panel; does nothing when none differ.
    void ObtenerPista();

    float GoToTable_Stop = 0;
    float GoToTable_Time = 2;
    float GoToTable_Steps = 200;
    float GoToSpot_Speed = 0.3f;
    std::string caraElegida;
    SceneObject* tableroJugador = nullptr;
    SceneObject* tableroJugador2 = nullptr;
    SceneObject* posicionJugador = nullptr;
    SceneObject* posicionJugador2 = nullptr;
    SceneObject* fichaJugador = nullptr;
    SceneObject* fichaJugador2 = nullptr;
    fichaAtributos* personajePlayer2 = nullptr;
    fichaAtributos* personajePlayer = nullptr;
    bool partidaIniciada = false;
    int fichasRestantesCPU = 24;
    int restantesPlayer1 = 24;
    int restantesPlayer2 = 24;
    int player1CharId = 0;
    int player2CharId = 0;
    int turnoDe = 0;
    int lastLogSaved = 0;
    std::array<fichaAtributos*, 24> allCharsCPU{};
    std::vector<SceneObject*> allP1Boards;
    std::vector<SceneObject*> allP2Boards;
    int forceBoardIndex = -1;
    std::array<std::string, 18> tiposPreguntas;
    std::vector<std::string> logPreguntas;

  private:
    int ChooseBoard();
    void ShowOnlyBoard(int board);
    void CollectCards();
    const fichaAtributos* SecretCardOfSideNotOnTurn() const;
    bool ReadyForCpuTurn() const;
    int DrawCpuQuestion();
    void AskCpuQuestion(int index);
    void ShowCpuQuestion(const std::string& pregunta, bool acertada);

    float GoToTable_Step = 0;
    SceneObject* coin = nullptr;
    MatchScreenPort* CtrlUI = nullptr;
    int preguntasRealizadas = 0;
};

}  // namespace fd
