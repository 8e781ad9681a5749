#include "selfplay_game.h"

#include <chrono>
#include <string>

#include "match/ControlPartida.h"
#include "match/fichaAtributos.h"
#include "match_screen/ControlInterfaz.h"
#include "platform/settings_store.h"

namespace fd::bench {
namespace {

// Far beyond the 18 questions plus the naming a game can take.
constexpr int kTurnCap = 40;

// The computer's naming ends on one of the two result panels, whichever way it went.
bool Named(const ControlInterfaz& screen) {
    const auto shown = [](const SceneObject* panel) { return panel && panel->active_self(); };
    return shown(screen.panelCPUResolved) || shown(screen.panelGameResult);
}

fichaAtributos* CardOf(SceneObject* board, int number) {
    SceneObject* card = board->FindPath("fichas/ficha" + std::to_string(number));
    return card ? card->GetComponent<fichaAtributos>() : nullptr;
}

}  // namespace

SelfPlayGame PlaySelfPlayGame(Engine& engine, int board, int secret, std::uint64_t seed) {
    Settings().WriteInt("BOARD", board);
    Settings().WriteInt("PLAYERS", 1);
    Settings().WriteInt("WHOSTARTS", 2);  // the computer on turn from the start
    engine.LoadScene("room1");
    engine.Frame(0);
    Scene& scene = *engine.active_scene();
    auto& controller = *scene.FindWithTag("GameController")->GetComponent<ControlPartida>();
    auto& screen = *scene.FindWithTag("UIController")->GetComponent<ControlInterfaz>();
    controller.player1CharId = secret;
    controller.personajePlayer = CardOf(controller.tableroJugador, secret);
    controller.player2CharId = 1;
    controller.personajePlayer2 = CardOf(controller.tableroJugador2, 1);
    engine.random().Seed(seed);

    SelfPlayGame game;
    for (int turn = 0; turn < kTurnCap && !game.resolved; ++turn) {
        const auto start = std::chrono::steady_clock::now();
        controller.IniciarTurnoCPU();
        const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
        game.turn_seconds.push_back(took.count());
        game.resolved = Named(screen);
    }
    // Each question asked logs a question line and an answer line.
    game.questions = static_cast<int>(controller.logPreguntas.size() / 2);
    game.candidates_left = controller.fichasRestantesCPU;
    return game;
}

}  // namespace fd::bench
