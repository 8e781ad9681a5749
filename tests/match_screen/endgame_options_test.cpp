/*
 * Drives the match screen through its back key, its option switches, the leave confirmation and
 * the replay flow. The tests start a match through the fixture, act through Screen() calls, Tap or
 * Back, and then read the outcome from the shown panels, the controller's turn and pending calls,
 * the click count and the stored settings. The stored values carry state from one match to the
 * next, above all WHOSTARTS, which decides whether a new match opens with a coin toss. Where a tap
 * changes the scene, a frame has to run before the new scene is inspected.
 */
#include <gtest/gtest.h>

#include <functional>

#include "endgame_fixture.h"
#include "texts/Diccionario.h"

namespace fd {
namespace {

class EndgameOptionsTest : public testing::EndgameFixture {
  protected:
    // The tests mostly compare this count before and after a key press, so clicks made while
    // setting the panel up do not matter.
    int Clicks() { return Plays("sounds/click"); }
    // The human asks "hairBald" and dismisses the answer: the card panel opens, and closing it
    // ends the turn.
    void AskAndOpenTheCards() {
        // The order follows the screen: chooser, category, question, confirmation, then the answer
        // is dismissed. Only the last step brings up the cards.
        Screen().ChangeVisibilityPanelPreguntas();
        Screen().ChangeVisibilityPanelHair();
        Screen().MakeQuestion("hairBald");
        Screen().ConfirmQuestion();
        Screen().OcultarRespuesta();
        // A fatal assertion returns from this helper only, so after a failure here the calling
        // case still runs on to its own checks.
        ASSERT_TRUE(Shown("Canvas/panelFichas"));
    }
};

TEST_F(EndgameOptionsTest, TheBackKeyStepsBackThroughEachPanel) {
    // Each case opens one panel and states what must be true after a single Back. The lambdas run
    // later, inside the loop, once StartPlaying has set up that case's match.
    const struct {
        const char* name;
        int players;
        std::function<void()> open;
        std::function<void()> check;
    } cases[] = {
        {"category panel to the chooser", 1,
         [this] {
             Screen().ChangeVisibilityPanelPreguntas();
             Screen().ChangeVisibilityPanelHair();
         },
         [this] {
             EXPECT_TRUE(Shown("Canvas/panelPreguntas"));
             EXPECT_FALSE(Shown("Canvas/panelHair"));
         }},
        {"chooser to the bar", 1, [this] { Screen().ChangeVisibilityPanelPreguntas(); },
         [this] {
             EXPECT_TRUE(Shown("Canvas/panelJuego"));
             EXPECT_FALSE(Shown("Canvas/panelPreguntas"));
         }},
        {"cards after a question: closed, and the turn ends", 1, [this] { AskAndOpenTheCards(); },
         [this] {
             // The match starts on side 1, so closing the cards hands the turn to side 2. The
             // computer's move is only scheduled at this point, because no engine time passes
             // before the check.
             EXPECT_FALSE(Shown("Canvas/panelFichas"));
             EXPECT_EQ(Controller().turnoDe, 2);
             EXPECT_TRUE(Controller().IsInvoking("IniciarTurnoCPU"));
         }},
        {"history to the bar", 1, [this] { ASSERT_TRUE(Tap("Canvas/panelJuego/history")); },
         [this] {
             EXPECT_TRUE(Shown("Canvas/panelJuego"));
             EXPECT_FALSE(Shown("Canvas/panelHistorial"));
         }},
        {"leave confirmation to the bar", 1, [this] { Screen().ShowExitGame(); },
         [this] {
             EXPECT_TRUE(Shown("Canvas/panelJuego"));
             EXPECT_FALSE(Shown("Canvas/panelExitGame"));
         }},
        {"result: only the click", 1, [this] { Screen().ShowGameResult(true); },
         [this] {
             EXPECT_TRUE(Shown("Canvas/panelGameResult"));
             EXPECT_FALSE(Shown("Canvas/panelOptions"));
         }},
        {"the computer's naming: only the click, its win stays", 1,
         [this] { Screen().ShowCPUResult(); },
         [this] {
             EXPECT_TRUE(Shown("Canvas/panelCPUResolved"));
             EXPECT_FALSE(Shown("Canvas/panelOptions"));
         }},
        {"hand-over: only the click, the hand-over stays", 2,
         [this] {
             // The bar is hidden first, so the check that it stays hidden shows that Back did not
             // bring it up over the hand-over.
             Screen().HideAllPanels();
             Screen().ChangeVisibilityPanelChangePlayer();
         },
         [this] {
             EXPECT_TRUE(Shown("Canvas/panelChangePlayer"));
             EXPECT_FALSE(Shown("Canvas/panelJuego"));
             EXPECT_EQ(Controller().turnoDe, 1);
         }},
        {"hand-over on its way: only the click, the turn is not handed back", 2,
         [this] {
             // With two players, closing the cards schedules the hand-over panel. Back arrives
             // before that call fires, and must neither cancel it nor return to the bar.
             AskAndOpenTheCards();
             Screen().ChangeVisibilityPanelFichas();
         },
         [this] {
             EXPECT_FALSE(Shown("Canvas/panelJuego"));
             EXPECT_TRUE(Screen().IsInvoking("ChangeVisibilityPanelChangePlayer"));
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        StartPlaying(c.players, 1);
        c.open();
        // Counted after the panel has opened, so that only the click of Back itself is measured.
        const int clicks = Clicks();
        Back();
        c.check();
        // Exactly one click is expected in every case, including those where Back leaves the panel
        // as it is.
        EXPECT_EQ(Clicks(), clicks + 1);
    }
}

TEST_F(EndgameOptionsTest, OnTheBarBackOpensTheOptionsWithTheSwitchesAsStored) {
    // The two settings always differ, so marks that were swapped or tied together would fail. With
    // music 0 and sfx 1, the music mark is shown and the sfx mark is hidden.
    for (const auto& [music, sfx] : {std::pair{0, 1}, std::pair{1, 0}}) {
        store().WriteInt("MUSIC", music);
        store().WriteInt("SFX", sfx);
        StartPlaying(1, 1);
        Back();
        EXPECT_TRUE(Shown("Canvas/panelOptions"));
        EXPECT_FALSE(Shown("Canvas/panelJuego"));
        EXPECT_EQ(Shown("Canvas/panelOptions/ventana/buttonMusic/isOff"), music == 0);
        EXPECT_EQ(Shown("Canvas/panelOptions/ventana/buttonSfx/isOff"), sfx == 0);
        // A second Back closes the options again and returns to the bar.
        Back();
        EXPECT_TRUE(Shown("Canvas/panelJuego"));
        EXPECT_FALSE(Shown("Canvas/panelOptions"));
    }
}

TEST_F(EndgameOptionsTest, BackDoesNothingAtAllOverTheAnswerOrBeforeTheFirstSeat) {
    StartMatch(1, 0);
    ReachSelection();
    Back();
    EXPECT_TRUE(Shown("Canvas/panelElegirFicha"));
    // Nothing has clicked in this test so far, so the total itself must be zero.
    EXPECT_EQ(Clicks(), 0);

    StartPlaying(1, 1);
    Screen().MostrarRespuesta("Q?", "Yes");
    // Starting a match may already have played clicks, so here the count is compared with its
    // value just before Back.
    const int clicks = Clicks();
    Back();
    EXPECT_TRUE(Shown("Canvas/panelRespuesta"));
    EXPECT_FALSE(Shown("Canvas/panelOptions"));
    EXPECT_EQ(Clicks(), clicks);
}

// The music switch goes there and back: the first tap stores 0 and shows the mark, the second
// stores 1 and hides it. The sfx tap in between must not disturb the music value.
TEST_F(EndgameOptionsTest, TheSwitchesFlipTheStoredSoundsAndRedrawTheirMarks) {
    StartPlaying(1, 1);
    Screen().ShowOptions();
    ASSERT_TRUE(Tap("Canvas/panelOptions/ventana/buttonMusic"));
    EXPECT_EQ(store().ReadInt("MUSIC"), 0);
    EXPECT_TRUE(Shown("Canvas/panelOptions/ventana/buttonMusic/isOff"));
    ASSERT_TRUE(Tap("Canvas/panelOptions/ventana/buttonSfx"));
    EXPECT_EQ(store().ReadInt("SFX"), 0);
    EXPECT_TRUE(Shown("Canvas/panelOptions/ventana/buttonSfx/isOff"));
    ASSERT_TRUE(Tap("Canvas/panelOptions/ventana/buttonMusic"));
    EXPECT_EQ(store().ReadInt("MUSIC"), 1);
    EXPECT_FALSE(Shown("Canvas/panelOptions/ventana/buttonMusic/isOff"));
}

TEST_F(EndgameOptionsTest, LeavingAsksFirstAndThenGoesToTheMenu) {
    StartPlaying(1, 1);
    ASSERT_TRUE(Tap("Canvas/panelJuego/options"));
    ASSERT_TRUE(Tap("Canvas/panelOptions/ventana/leave"));
    EXPECT_TRUE(Shown("Canvas/panelExitGame"));
    EXPECT_EQ(Text("Canvas/panelExitGame/ventana/question"), Diccionario::OptionsExitGame());
    ASSERT_TRUE(Tap("Canvas/panelExitGame/ventana/cancel"));
    EXPECT_TRUE(Shown("Canvas/panelJuego"));
    // Opens the confirmation directly, since cancelling has returned the screen to the bar.
    Screen().ShowExitGame();
    ASSERT_TRUE(Tap("Canvas/panelExitGame/ventana/confirm"));
    // The scene change takes effect in a frame, so a zero-length one runs before the active scene
    // is read.
    engine.Frame(0);
    EXPECT_EQ(engine.active_scene_name(), "menu");
}

TEST_F(EndgameOptionsTest, AReplayAfterALossOpensWithTheComputerAndTheMenuBringsTheTossBack) {
    StartPlaying(1, 1);
    // Resolver switches the cards to naming, so the tap on 3 proposes a character. Card 3 is not
    // side 2's secret, so confirming loses the match and stores side 2 as the next starter.
    Screen().Resolver();
    Screen().CambiarEstadoFichaInterfaz("3");
    Screen().ConfirmarResolucion();
    ASSERT_EQ(store().ReadInt("WHOSTARTS"), 2);

    ASSERT_TRUE(Tap("Canvas/panelGameResult/repeat"));
    engine.Frame(0);
    EXPECT_FALSE(Controller().personajePlayer) << "a fresh match";
    ReachSelection();
    ASSERT_TRUE(Tap("Canvas/panelElegirFicha/8"));
    ASSERT_TRUE(Tap("Canvas/panelElegirFicha/close"));
    // WHOSTARTS is 2 rather than 0, so the replay skips the toss and announces the computer.
    EXPECT_FALSE(Shown("Canvas/panelCoin"));
    EXPECT_EQ(Banner(), Diccionario::Replay1P_CPU());
    // Leaves enough time for the computer to take its seat and ask. The question log is the proof
    // that it really played.
    engine.RunFor(16);
    EXPECT_EQ(Controller().turnoDe, 2);
    EXPECT_FALSE(Controller().logPreguntas.empty()) << "the computer asked first";

    // Shows a result directly, just to reach the exit button.
    Screen().ShowGameResult(false);
    ASSERT_TRUE(Tap("Canvas/panelGameResult/exit"));
    engine.Frame(0);
    ASSERT_EQ(engine.active_scene_name(), "menu");
    // Going to the menu resets the stored starter to 0, which is why the next load of room1 tosses
    // the coin again.
    EXPECT_EQ(store().ReadInt("WHOSTARTS"), 0);
    Load("room1");
    ReachSelection();
    ASSERT_TRUE(Tap("Canvas/panelElegirFicha/8"));
    ASSERT_TRUE(Tap("Canvas/panelElegirFicha/close"));
    EXPECT_TRUE(Shown("Canvas/panelCoin"));
}

}  // namespace
}  // namespace fd
