/*
 * Sets up a match and keeps its shared state: the boards, the card list, whose turn it is, the
 * secret cards and the question log. Start settles the board first, because the own-card slots and
 * the card list are looked up under it, then reads the starting side and begins the camera's
 * repeated approach. During play `turnoDe` steers the rest: it selects the secret card that
 * questions and guesses are checked against, and the prefix of each log entry. Board, colours,
 * player count and starting side come from the stored settings.
 */
#include "match/ControlPartida.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "match/fichaAtributos.h"
#include "match/match_screen_port.h"
#include "menu/options.h"
#include "menu/settings_keys.h"
#include "platform/log.h"
#include "platform/render/mesh_renderer.h"
#include "platform/scene.h"
#include "platform/settings_store.h"
#include "platform/ui/image.h"
#include "shared/question_codes.h"
#include "texts/Diccionario.h"

namespace fd {
namespace {

std::string Lower(std::string text) {
    // The lambda takes unsigned char because std::tolower is undefined for negative values, which
    // a plain char may hold.
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

// A missing object becomes a JSON null, so Fields can report it without a check at each entry.
nlohmann::json NameOf(const SceneObject* object) {
    return object ? nlohmann::json(object->Path()) : nlohmann::json(nullptr);
}

void Paint(Scene& scene, const std::string& tag, int palette_index) {
    const Color color = options::BoardColors(palette_index);
    for (SceneObject* object : scene.FindAllWithTag(tag)) {
        // An object may carry a renderer, an image, both or neither; whichever is found takes the
        // colour.
        if (auto* renderer = object->GetComponent<MeshRenderer>())
            renderer->material.color = color;
        if (auto* image = object->GetComponent<Image>())
            image->color = color;
    }
}

}  // namespace

ControlPartida::ControlPartida() {
    for (std::size_t i = 0; i < kQuestionCodes.size(); ++i) {
        tiposPreguntas[i] = std::string(kQuestionCodes[i]);
    }
    Operation("CambiarTurnoJugador", &ControlPartida::CambiarTurnoJugador);
    Operation("TurnoDeJugador", &ControlPartida::TurnoDeJugador);
    Operation("RespuestaCPU", &ControlPartida::RespuestaCPU);
    Operation("MostrarMensaje", &ControlPartida::MostrarMensaje);
    Operation("GuardarLog", &ControlPartida::GuardarLog);
    Operation("ColorBoards", &ControlPartida::ColorBoards);
    Operation("ComprobarAciertoPlayer", &ControlPartida::ComprobarAciertoPlayer);
    Operation("GoToTable", &ControlPartida::GoToTable);
    Operation("UbicarCamara", &ControlPartida::UbicarCamara);
    Operation("LanzarMoneda", &ControlPartida::LanzarMoneda);
    Operation("FinalizarMoneda", &ControlPartida::FinalizarMoneda);
    Operation("UbicarJugador", &ControlPartida::UbicarJugador);
    Operation("ShowPlayerTurn", &ControlPartida::ShowPlayerTurn);
    Operation("MensajeInicio", &ControlPartida::MensajeInicio);
    Operation("IniciarTurnoCPU", &ControlPartida::IniciarTurnoCPU);
    Operation("PreguntasRestantesCPU", &ControlPartida::PreguntasRestantesCPU);
    Operation("PreguntaSinFichas", &ControlPartida::PreguntaSinFichas);
    Operation("DescartarFichasCPU", &ControlPartida::DescartarFichasCPU);
    Operation("CPU_Resuelve", &ControlPartida::CPU_Resuelve);
    Operation("ObtenerPista", &ControlPartida::ObtenerPista);
}

nlohmann::json ControlPartida::Fields() const {
    nlohmann::json cards = nlohmann::json::array();
    // Empty slots are written as null to keep positions aligned: entry 2 is always ficha3.
    for (const fichaAtributos* card : allCharsCPU) {
        cards.push_back(card ? nlohmann::json(card->object().Path()) : nlohmann::json(nullptr));
    }
    return {{"GoToTable_Stop", GoToTable_Stop},
            {"GoToTable_Time", GoToTable_Time},
            {"GoToTable_Steps", GoToTable_Steps},
            {"GoToSpot_Speed", GoToSpot_Speed},
            {"GoToTable_Step", GoToTable_Step},
            {"caraElegida", caraElegida},
            {"tableroJugador", NameOf(tableroJugador)},
            {"tableroJugador2", NameOf(tableroJugador2)},
            {"posicionJugador", NameOf(posicionJugador)},
            {"posicionJugador2", NameOf(posicionJugador2)},
            {"fichaJugador", NameOf(fichaJugador)},
            {"fichaJugador2", NameOf(fichaJugador2)},
            {"personajePlayer", personajePlayer ? NameOf(&personajePlayer->object()) : nullptr},
            {"personajePlayer2", personajePlayer2 ? NameOf(&personajePlayer2->object()) : nullptr},
            {"partidaIniciada", partidaIniciada},
            {"preguntasRealizadas", preguntasRealizadas},
            {"fichasRestantesCPU", fichasRestantesCPU},
            {"restantesPlayer1", restantesPlayer1},
            {"restantesPlayer2", restantesPlayer2},
            {"player1CharId", player1CharId},
            {"player2CharId", player2CharId},
            {"turnoDe", turnoDe},
            {"lastLogSaved", lastLogSaved},
            {"allCharsCPU", cards},
            {"forceBoardIndex", forceBoardIndex},
            {"tiposPreguntas", tiposPreguntas},
            {"logPreguntas", logPreguntas}};
}

void ControlPartida::Start() {
    // Must come before ChooseBoard, which reads this setting back and checks its range. A negative
    // index leaves the stored board alone.
    if (forceBoardIndex >= 0)
        Settings().WriteInt(keys::kBoard, forceBoardIndex);

    // Splits the camera's way along z into equal steps: from z = -20 to a stop at 8 in 60 steps
    // gives (20 - 8) / 60 = 0.2 per step.
    SceneObject* camera = scene().main_camera();
    if (camera)
        GoToTable_Step =
            (std::abs(camera->transform().position().z) - GoToTable_Stop) / GoToTable_Steps;

    coin = scene().FindWithTag("coin");
    if (coin) {
        coin->SetActive(false);
        if (camera)
            camera->transform().LookAt(coin->transform().position());
    }

    // The screen is looked up only when a GameController object exists too; users of CtrlUI
    // therefore check it for null.
    if (scene().FindWithTag("GameController")) {
        if (SceneObject* ui = scene().FindWithTag("UIController"))
            CtrlUI = ui->GetComponent<MatchScreenPort>();
    }

    // A result of -1 means no usable board: both board pointers become null, and ShowOnlyBoard
    // then hides every board, as no index matches.
    const int board = ChooseBoard();
    tableroJugador = board >= 0 ? allP1Boards[static_cast<std::size_t>(board)] : nullptr;
    tableroJugador2 = board >= 0 ? allP2Boards[static_cast<std::size_t>(board)] : nullptr;
    posicionJugador = scene().FindWithTag("spot1");
    posicionJugador2 = scene().FindWithTag("spot2");
    ShowOnlyBoard(board);
    fichaJugador = tableroJugador ? tableroJugador->FindChild("fichaPropia") : nullptr;
    fichaJugador2 = tableroJugador2 ? tableroJugador2->FindChild("fichaPropia") : nullptr;

    turnoDe = Settings().ReadInt(keys::kWhoStarts);
    // Needs tableroJugador, set above, since the cards are searched under player 1's board.
    CollectCards();
    // Spaces the calls so that GoToTable_Steps of them fill GoToTable_Time: 3 s in 60 steps means
    // one call every 0.05 s, after an initial half second.
    InvokeRepeating(&ControlPartida::GoToTable, 0.5f, GoToTable_Time / GoToTable_Steps);
    ColorBoards();
}

int ControlPartida::ChooseBoard() {
    // One index serves both lists, so lists of different lengths are refused as a whole.
    if (allP1Boards.empty() || allP1Boards.size() != allP2Boards.size()) {
        Log("ControlPartida: the board lists are empty or of different lengths");
        return -1;
    }
    const int stored = Settings().ReadInt(keys::kBoard);
    if (stored >= 0 && stored < static_cast<int>(allP1Boards.size()))
        return stored;
    // The menu only stores valid boards; an odd value must not leave the match without one.
    Log("ControlPartida: stored BOARD " + std::to_string(stored) +
        " is not a board; playing board 0");
    Settings().WriteInt(keys::kBoard, 0);
    return 0;
}

void ControlPartida::ShowOnlyBoard(int board) {
    for (std::size_t i = 0; i < allP1Boards.size(); ++i) {
        const bool shown = static_cast<int>(i) == board;
        if (allP1Boards[i])
            allP1Boards[i]->SetActive(shown);
        // The second list needs its own bounds check, because this also runs after ChooseBoard has
        // refused lists of different lengths.
        if (i < allP2Boards.size() && allP2Boards[i])
            allP2Boards[i]->SetActive(shown);
    }
}

void ControlPartida::CollectCards() {
    // Cleared first, so that an early return or a missing card leaves null in the slot and not a
    // card from before.
    allCharsCPU.fill(nullptr);
    SceneObject* fichas = tableroJugador ? tableroJugador->FindChild("fichas") : nullptr;
    if (!fichas) {
        Log("ControlPartida: player 1's board has no \"fichas\"");
        return;
    }
    // The child count only limits how many names are tried; the cards themselves are found by
    // name, ficha1 upwards, and never beyond the size of the array.
    const int count = std::min<int>(fichas->child_count(), static_cast<int>(allCharsCPU.size()));
    for (int i = 0; i < count; ++i) {
        SceneObject* card_object = fichas->FindChild("ficha" + std::to_string(i + 1));
        fichaAtributos* card = card_object ? card_object->GetComponent<fichaAtributos>() : nullptr;
        if (!card) {
            Log("ControlPartida: no card ficha" + std::to_string(i + 1));
            continue;
        }
        // Both discard marks are cleared so that each card found starts the match in play.
        card->descartadaPorCPU = false;
        card->descartadaPorPlayer = false;
        allCharsCPU[static_cast<std::size_t>(i)] = card;
    }
}

void ControlPartida::CambiarTurnoJugador() {
    // Any value other than 1 passes the turn to side 1. The turn changes before the screen is
    // told, so code that reads turnoDe during that call sees the new side.
    turnoDe = turnoDe == 1 ? 2 : 1;
    if (CtrlUI)
        CtrlUI->SwitchElementosTurnoJugador();
}

bool ControlPartida::TurnoDeJugador() {
    const int players = Settings().ReadInt(keys::kPlayers);
    // With two players either turn belongs to a person; with one player only turn 1 does. Any
    // other stored count gives false.
    return players == 2 || (players == 1 && turnoDe == 1);
}

void ControlPartida::RespuestaCPU() {
    // Returns at once; the CPU's turn begins two seconds later.
    Invoke(&ControlPartida::IniciarTurnoCPU, 2.0f);
}

void ControlPartida::MostrarMensaje(std::string texto) {
    if (CtrlUI)
        CtrlUI->ShowBannerMessage(std::move(texto), 1.5f);
}

void ControlPartida::GuardarLog(std::string textoPregunta, std::string respuesta) {
    // Each call appends two entries, question then answer, so questions sit at even indexes. The
    // prefix follows turnoDe, so save the log before calling CambiarTurnoJugador.
    logPreguntas.push_back(Diccionario::ObtenerTextoLogPorTurno(turnoDe) + textoPregunta);
    // Lowercased first, so that "True" and "true" are looked up alike.
    logPreguntas.push_back(Diccionario::ObtenerTrueFalseTraducido(Lower(respuesta)));
    lastLogSaved = turnoDe;
}

void ControlPartida::ColorBoards() {
    // The settings hold palette indexes and are read on each call, so calling this again applies a
    // changed choice.
    Paint(scene(), "player1Colorify", Settings().ReadInt(keys::kP1Color));
    Paint(scene(), "player2Colorify", Settings().ReadInt(keys::kP2Color));
}

const fichaAtributos* ControlPartida::SecretCardOfSideNotOnTurn() const {
    // A side asks about its rival's card: on turn 1 that is personajePlayer2, otherwise
    // personajePlayer. The result is null while that card is not set, and callers check for this.
    return turnoDe == 1 ? personajePlayer2 : personajePlayer;
}

bool ControlPartida::CheckPreguntaCorrecta(const std::string& pregunta,
                                           const fichaAtributos* checkForAssistant) {
    // A card passed in is questioned in place of the rival's secret card; null selects the secret
    // card.
    const fichaAtributos* card =
        checkForAssistant ? checkForAssistant : SecretCardOfSideNotOnTurn();
    if (!card) {
        Log("ControlPartida: no secret card to answer " + pregunta);
        // A missing card gives the same false as a "no" answer; the log line tells the two apart.
        return false;
    }
    return AnswerQuestion(pregunta, *card);
}

bool ControlPartida::ComprobarAciertoPlayer(const std::string& nombreElegido) {
    const fichaAtributos* card = SecretCardOfSideNotOnTurn();
    if (!card) {
        Log("ControlPartida: no secret card to compare with " + nombreElegido);
        return false;
    }
    // Compares without regard to case, so "Ana" matches "ANA".
    return Lower(card->nombre) == Lower(nombreElegido);
}

}  // namespace fd
