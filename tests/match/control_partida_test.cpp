/*
 * Drives the match controller on a loaded table and checks how it sets up the board, keeps turns,
 * logs questions and answers checks about the secret cards. A test usually writes settings to the
 * store, calls LoadTable, then works on Controller() and reads back its fields or the calls
 * recorded by Screen(). The board and the starting player are taken up by loading, so they are
 * written first; the player count and the language are also changed on a loaded table and must
 * count from the next call on.
 */
#include "match/ControlPartida.h"

#include <gtest/gtest.h>

#include "match/match_fixture.h"
#include "menu/options.h"
#include "platform/log.h"
#include "platform/render/mesh_renderer.h"

namespace fd {
namespace {

class ControlPartidaTest : public testing::MatchFixture {};

TEST_F(ControlPartidaTest, ShowsOnlyTheStoredBoardDesign) {
    struct Case {
        int stored;
        int force;
        int played;
        int stored_after;
    };
    // A force of -1 leaves the choice to the stored value, while 0 forced to 2 plays board 2 and
    // stores 2. Only three designs exist, so the stored 7 and -3 fall back to board 0 and the
    // store is corrected to match.
    const Case cases[] = {
        {1, -1, 1, 1}, {0, 2, 2, 2}, {2, -1, 2, 2}, {7, -1, 0, 0}, {-3, -1, 0, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "stored " << c.stored << " force " << c.force);
        store().WriteInt("BOARD", c.stored);
        // Has to come before LoadTable, because the board is already chosen when the checks run.
        // Each case sets the index, -1 included, so a forced board cannot carry over to the case
        // after it.
        TuneTable([force = c.force](Scene& scene) {
            scene.FindPath("GameController")->GetComponent<ControlPartida>()->forceBoardIndex =
                force;
        });
        LoadTable();
        ControlPartida& controller = Controller();
        // Fatal on a wrong size, since the loop below and the lookup by c.played index this list
        // directly.
        ASSERT_EQ(controller.allP1Boards.size(), 3u);
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(controller.allP1Boards[i]->active_self(), i == c.played) << i;
            EXPECT_EQ(controller.allP2Boards[i]->active_self(), i == c.played) << i;
        }
        EXPECT_EQ(controller.tableroJugador, controller.allP1Boards[c.played]);
        EXPECT_EQ(controller.fichaJugador, controller.tableroJugador->FindChild("fichaPropia"));
        EXPECT_EQ(store().ReadInt("BOARD"), c.stored_after);
    }
}

TEST_F(ControlPartidaTest, GathersPlayerOneCardsInNumberOrderWithFlagsCleared) {
    LoadTable();
    ControlPartida& controller = Controller();
    for (int i = 0; i < 24; ++i) {
        ASSERT_NE(controller.allCharsCPU[i], nullptr) << i;
        // Index 0 must hold "ficha1" and index 23 "ficha24". Sorting by name as text would put
        // "ficha10" before "ficha2" and fail here.
        EXPECT_EQ(controller.allCharsCPU[i]->object().name(), "ficha" + std::to_string(i + 1));
        // Cards sit two levels below their board, so this ties the list to the design in play and
        // not to one of the hidden ones.
        EXPECT_EQ(controller.allCharsCPU[i]->object().parent()->parent(),
                  controller.tableroJugador);
        EXPECT_FALSE(controller.allCharsCPU[i]->descartadaPorCPU);
        EXPECT_FALSE(controller.allCharsCPU[i]->descartadaPorPlayer);
    }
}

TEST_F(ControlPartidaTest, TurnStartsFromStoredStarter) {
    // 0 is neither player's number, yet it must reach turnoDe unchanged.
    for (int who : {0, 1, 2}) {
        store().WriteInt("WHOSTARTS", who);
        LoadTable();
        EXPECT_EQ(Controller().turnoDe, who);
    }
}

TEST_F(ControlPartidaTest, SwitchingTurnAlternatesAndRedrawsTheTurnDisplay) {
    LoadTable();
    ControlPartida& controller = Controller();
    // From 0 the first switch goes to player 1; after that 1 and 2 alternate.
    const std::pair<int, int> cases[] = {{0, 1}, {1, 2}, {2, 1}};
    for (auto [before, after] : cases) {
        controller.turnoDe = before;
        // Cleared so that the exact comparison below covers this one switch and nothing left from
        // loading or the case before.
        Screen().calls.clear();
        controller.CambiarTurnoJugador();
        EXPECT_EQ(controller.turnoDe, after);
        EXPECT_EQ(Screen().calls, std::vector<std::string>{"SwitchElementosTurnoJugador()"});
    }
}

TEST_F(ControlPartidaTest, HumanIsOnTurnAlwaysWithTwoPlayersAndOnTurnOneAgainstTheComputer) {
    LoadTable();
    struct Case {
        int players, turn;
        bool human;
    };
    // With one player only turn 1 is human, with two players turns 1 and 2 both are. Counts of 0
    // and 3 give no human turn, even on turn 1.
    const Case cases[] = {{1, 1, true}, {1, 2, false}, {1, 0, false}, {2, 1, true},
                          {2, 2, true}, {0, 1, false}, {3, 1, false}};
    for (const Case& c : cases) {
        // Written after the table was loaded, so the check passes only if TurnoDeJugador reads the
        // count when it is called.
        store().WriteInt("PLAYERS", c.players);
        Controller().turnoDe = c.turn;
        EXPECT_EQ(Controller().TurnoDeJugador(), c.human) << c.players << "/" << c.turn;
    }
}

TEST_F(ControlPartidaTest, LogKeepsQuestionAndAnswerPairsInTheCurrentLanguage) {
    store().WriteString("LANGUAGE", "ES");
    store().WriteInt("PLAYERS", 1);
    LoadTable();
    ControlPartida& controller = Controller();
    controller.turnoDe = 1;
    // Each call appends two entries, the question at an even index and its answer right after it,
    // so three calls give six. The speaker comes from turnoDe at the time of the call.
    controller.GuardarLog("q1", "True");
    controller.turnoDe = 2;
    controller.GuardarLog("q2", "true");
    // Entries are stored as finished text: the two Spanish questions must still read as before
    // after this switch, and only q3 is in German.
    store().WriteString("LANGUAGE", "DE");
    controller.turnoDe = 1;
    controller.GuardarLog("q3", "FALSE");
    ASSERT_EQ(controller.logPreguntas.size(), 6u);
    EXPECT_EQ(controller.logPreguntas[1], controller.logPreguntas[3]) << "True and true log alike";
    EXPECT_EQ(controller.logPreguntas[0], "Tú: q1");
    EXPECT_EQ(controller.logPreguntas[2], "Oponente: q2");
    EXPECT_EQ(controller.logPreguntas[4], "Du: q3");
    // Holds the turn of the latest entry, here q3, which was logged on turn 1.
    EXPECT_EQ(controller.lastLogSaved, 1);
    EXPECT_NE(controller.logPreguntas[4].find("q3"), std::string::npos);
    EXPECT_NE(controller.logPreguntas[5], controller.logPreguntas[1]);
}

TEST_F(ControlPartidaTest, QuestionChecksTestTheSideNotOnTurn) {
    LoadTable();
    PickSecrets(1, 2);
    ControlPartida& controller = Controller();
    const fichaAtributos& p1 = *controller.personajePlayer;
    const fichaAtributos& p2 = *controller.personajePlayer2;
    for (int turn : {0, 1, 2}) {
        controller.turnoDe = turn;
        // The player on turn 1 asks about the second player's card. Turn 0 is treated like turn 2
        // and tests the first player's.
        const fichaAtributos& tested = turn == 1 ? p2 : p1;
        EXPECT_EQ(controller.CheckPreguntaCorrecta("hairLong", nullptr),
                  tested.peloLongitud == "largo");
        EXPECT_TRUE(controller.ComprobarAciertoPlayer(tested.nombre));
        // A given card is tested whatever the turn.
        EXPECT_EQ(controller.CheckPreguntaCorrecta("accGlasses", &p2), p2.tieneGafas);
    }
    controller.turnoDe = 1;
    std::string upper = p2.nombre;
    // The cast keeps bytes above 127 from reaching toupper as negative values, which is undefined.
    // Names match whatever their case, but a space before or after makes the guess wrong.
    for (char& ch : upper)
        ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
    EXPECT_TRUE(controller.ComprobarAciertoPlayer(upper));
    EXPECT_FALSE(controller.ComprobarAciertoPlayer(" " + p2.nombre));
    EXPECT_FALSE(controller.ComprobarAciertoPlayer(p2.nombre + " "));
}

TEST_F(ControlPartidaTest, ChecksWithoutSecretCardsAnswerNoAndLog) {
    LoadTable();
    // PickSecrets is left out, so both checks must cope without a card. Capturing starts after
    // loading, so the message has to come from one of them.
    LogCapture log;
    EXPECT_FALSE(Controller().CheckPreguntaCorrecta("hairLong", nullptr));
    EXPECT_FALSE(Controller().ComprobarAciertoPlayer("Ana"));
    EXPECT_TRUE(log.Contains("no secret card"));
}

TEST_F(ControlPartidaTest, PaintsBothPlayersColours) {
    // The expected colour is looked up with the same index, so for values such as -1 and 99 the
    // controller has to agree with options::BoardColors, whatever that returns.
    const std::pair<int, int> cases[] = {{3, 4}, {13, 0}, {-1, 99}};
    for (auto [p1, p2] : cases) {
        store().WriteInt("P1C", p1);
        store().WriteInt("P2C", p2);
        Scene& scene = LoadTable();
        for (SceneObject* o : scene.FindAllWithTag("player1Colorify")) {
            EXPECT_EQ(o->GetComponent<MeshRenderer>()->material.color, options::BoardColors(p1));
        }
        for (SceneObject* o : scene.FindAllWithTag("player2Colorify")) {
            EXPECT_EQ(o->GetComponent<MeshRenderer>()->material.color, options::BoardColors(p2));
        }
        // Without any tagged object the first loop above would pass without checking anything.
        EXPECT_FALSE(scene.FindAllWithTag("player1Colorify").empty());
    }
}

TEST_F(ControlPartidaTest, MessagesGoToTheScreensBannerForOneAndAHalfSeconds) {
    LoadTable();
    Controller().MostrarMensaje("hola");
    EXPECT_EQ(Banner(), "hola");
    EXPECT_EQ(Screen().banner_seconds, 1.5f);
}

TEST_F(ControlPartidaTest, RulesWithoutAScreenDoNothingOnScreenAndDoNotStop) {
    // Changing the tag keeps the controller from finding the screen by it, while Screen() still
    // reaches the object to show that nothing arrived there. The turn itself must still move from
    // 1 to 2.
    TuneTable([](Scene& scene) { scene.FindWithTag("UIController")->set_tag("Untagged"); });
    LoadTable();
    ControlPartida& controller = Controller();
    controller.turnoDe = 1;
    controller.MostrarMensaje("nadie");
    controller.CambiarTurnoJugador();
    controller.ObtenerPista();
    EXPECT_EQ(controller.turnoDe, 2);
    EXPECT_TRUE(Screen().calls.empty());
    EXPECT_EQ(Banner(), "");
}

TEST_F(ControlPartidaTest, CameraApproachEndsAtTheStopWhateverTheFrameRate) {
    std::vector<Vec3> ends;
    // Three seconds are about 90 frames at the first rate and 360 at the second, so a step that
    // ignored the frame time would end elsewhere.
    for (float frame : {1.0f / 30, 1.0f / 120}) {
        Scene& scene = LoadTable();
        const Vec3 start = scene.main_camera()->transform().position();
        engine.RunFor(3.0f, frame);
        const Vec3 end = scene.main_camera()->transform().position();
        EXPECT_GE(end.z, Controller().GoToTable_Stop);
        EXPECT_NEAR(end.z, 0, 0.02f);
        EXPECT_EQ(end.x, start.x);
        // Arriving must open card selection exactly once and cancel the repeating GoToTable call;
        // otherwise later frames would add more entries.
        EXPECT_EQ(Screen().calls, std::vector<std::string>{"IniciarSeleccionFichas(1)"});
        EXPECT_FALSE(Controller().IsInvoking("GoToTable"));
        ends.push_back(end);
    }
    EXPECT_NEAR(glm::length(ends[0] - ends[1]), 0, 1e-4f);
}

TEST_F(ControlPartidaTest, ComputerTurnIsScheduledTwoSecondsLater) {
    LoadTable();
    Controller().RespuestaCPU();
    EXPECT_TRUE(Controller().IsInvoking("IniciarTurnoCPU"));
    // Runs 0.1 s past the two-second delay, two frames of 0.05 s, so rounding in the summed frame
    // times cannot leave the call pending.
    engine.RunFor(2.1f, 0.05f);
    EXPECT_FALSE(Controller().IsInvoking("IniciarTurnoCPU"));
}

}  // namespace
}  // namespace fd
