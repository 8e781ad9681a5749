/*
 * Checks the card panel against the board behind it: taps cross slots out, the cards follow once
 * the panel is closed, and reopening draws the slots from the board again. Tests mostly go through
 * CrossOnPanel, or through Ask and OcultarRespuesta, which leaves the panel open after a human's
 * answer. They then run the engine for 1.5 s where a card has to finish its move before its tilt
 * is read. The remaining counts, the assistant's marks, the hint button and the end of the turn
 * hang on the same opening and closing.
 */
#include <gtest/gtest.h>

#include "match_screen/screen_fixture.h"
#include "menu/options.h"
#include "platform/log.h"

namespace fd {
namespace {

using CardPanelTest = testing::ScreenFixture;

// A crossed card's picture keeps 60/255 of its opacity, about 0.24, against 1 for one still in
// play.
constexpr float kFaded = 60.0f / 255;

TEST_F(CardPanelTest, CrossedCardsAreLoweredCountedAndShownAgainOnReopening) {
    ControlPartida& c = StartMatch(1, 1);
    const std::vector<int> crossed = {2, 7, 11, 18, 24};
    CrossOnPanel({2, 7, 11, 18, 24});
    engine.RunFor(1.5f);
    for (int n = 1; n <= 24; ++n) {
        const bool lowered = std::find(crossed.begin(), crossed.end(), n) != crossed.end();
        EXPECT_EQ(Mover(c.tableroJugador, n).isClosed, lowered) << n;
        EXPECT_EQ(Card(c.tableroJugador, n).descartadaPorPlayer, lowered) << n;
        EXPECT_NEAR(Mover(c.tableroJugador, n).TiltDegrees(), lowered ? 270 : 0, 1e-3) << n;
    }
    // 24 cards less the 5 crossed leave 19; raising 7 and 18 again further down brings the count
    // to 21.
    EXPECT_EQ(c.restantesPlayer1, 19);
    EXPECT_EQ(Text(Screen().panelPlayer, "remaining"), "19 / 24");

    Screen().ChangeVisibilityPanelFichas();
    for (int n : crossed) {
        EXPECT_TRUE(Crossed(n)) << n;
        EXPECT_FLOAT_EQ(PictureAlpha(n), kFaded) << n;
    }
    EXPECT_FALSE(Crossed(1));
    EXPECT_FLOAT_EQ(PictureAlpha(1), 1);
    // Tapping a crossed slot is a toggle: it restores the picture at once, while the card on the
    // board rises after the panel is closed.
    Screen().CambiarEstadoFichaInterfaz("7");
    Screen().CambiarEstadoFichaInterfaz("18");
    EXPECT_FLOAT_EQ(PictureAlpha(7), 1);
    Screen().ChangeVisibilityPanelFichas();
    engine.RunFor(1.5f);
    EXPECT_FALSE(Mover(c.tableroJugador, 7).isClosed);
    EXPECT_NEAR(Mover(c.tableroJugador, 18).TiltDegrees(), 0, 1e-3);
    EXPECT_FALSE(Card(c.tableroJugador, 18).descartadaPorPlayer);
    EXPECT_TRUE(Mover(c.tableroJugador, 24).isClosed);
    EXPECT_EQ(Text(Screen().panelPlayer, "remaining"), "21 / 24");
}

TEST_F(CardPanelTest, AssistantMarksTheRaisedCardsTheAnswerRulesOutAtTheFirstOpeningOnly) {
    for (int assistant : {1, 0}) {
        SCOPED_TRACE(assistant);
        // Passed as side 2's secret, this card decides the answer to side 1's question, so asking
        // about glasses gets a no.
        const int plain = FirstCard([](const auto& card) { return !card.tieneGafas; });
        // Two players, so that the turn is still the asker's after the panel closes.
        ControlPartida& c = StartMatch(2, 1, 1, plain);
        // This card has glasses too, but it is lowered before the question; it must stay unmarked
        // because only raised cards are worth pointing out.
        const int lowered = FirstCard([](const auto& card) { return card.tieneGafas; });
        CrossOnPanel({lowered});
        engine.RunFor(1.5f);
        // Loading the room sets ASSISTANT back to 1, so the 0 of the second pass has to be written
        // after StartMatch.
        store().WriteInt("ASSISTANT", assistant);
        Ask("accGlasses");  // the answer is no: every card with glasses is ruled out
        Screen().OcultarRespuesta();
        int marked = 0;
        for (int n = 1; n <= 24; ++n) {
            const bool expected =
                assistant == 1 && Card(c.tableroJugador, n).tieneGafas && n != lowered;
            EXPECT_EQ(Marked(n), expected) << n;
            EXPECT_EQ(Blinking(n), expected) << n;
            marked += Marked(n) ? 1 : 0;
        }
        EXPECT_EQ(marked > 0, assistant == 1);
        EXPECT_FALSE(Crossed(plain)) << "marks cross nothing out";
        // OcultarRespuesta left the panel open, so the first call closes it and the second opens
        // it again, now without marks.
        Screen().ChangeVisibilityPanelFichas();
        Screen().ChangeVisibilityPanelFichas();  // looked at again before the hand-over
        for (int n = 1; n <= 24; ++n) {
            EXPECT_FALSE(Marked(n)) << n;
            EXPECT_FALSE(Blinking(n)) << n;
        }
    }
}

TEST_F(CardPanelTest, TappingAMarkedCardCrossesItAndEndsItsMark) {
    const int plain = FirstCard([](const auto& card) { return !card.tieneGafas; });
    StartMatch(1, 1, 1, plain);
    const int glasses = FirstCard([](const auto& card) { return card.tieneGafas; });
    Ask("accGlasses");
    Screen().OcultarRespuesta();
    ASSERT_TRUE(Marked(glasses));
    // Drops the sound of the answer, so that the list below holds only what the tap plays.
    audio().Clear();
    Screen().CambiarEstadoFichaInterfaz(std::to_string(glasses));
    EXPECT_TRUE(Crossed(glasses));
    EXPECT_FALSE(Marked(glasses));
    EXPECT_FALSE(Blinking(glasses));
    EXPECT_EQ(Slot(glasses).GetComponent<Image>()->fade_alpha, 1) << "shown fully again";
    EXPECT_EQ(Sounds(), std::vector<std::string>{"sounds/card"});
}

TEST_F(CardPanelTest, HintButtonNeedsTwoRaisedCardsAndAnUnusedHint) {
    struct Case {
        int raised;
        int help1;
        bool shown;
    };
    // Two raised cards are the fewest that still offer a hint; with two left, a used hint (HELP1
    // at 1) hides the button all the same.
    const Case cases[] = {{1, 0, false}, {2, 0, true}, {2, 1, false}, {24, 0, true}};
    for (const Case& test : cases) {
        SCOPED_TRACE(::testing::Message() << test.raised << " raised, HELP1 " << test.help1);
        StartMatch(1, 1);
        // Written after StartMatch, because loading the room puts HELP1 back to 0.
        store().WriteInt("HELP1", test.help1);
        Screen().ChangeVisibilityPanelFichas();
        // Crosses the cards above the wanted number: 1 raised means 23 taps, while 24 raised means
        // none and the panel just opens and closes.
        for (int n = test.raised + 1; n <= 24; ++n)
            Screen().CambiarEstadoFichaInterfaz(std::to_string(n));
        Screen().ChangeVisibilityPanelFichas();
        EXPECT_EQ(Controller().restantesPlayer1, test.raised);
        EXPECT_EQ(Shown(Screen().panelJuego->FindChild("help")), test.shown);
    }
}

TEST_F(CardPanelTest, SideTwoOfATwoPlayerMatchWorksOnItsOwnBoardInItsOwnColour) {
    // The two sides get different colours, so a slot painted in player 1's colour would show up in
    // the check for colour 4.
    store().WriteInt("P1C", 1);
    store().WriteInt("P2C", 4);
    ControlPartida& c = StartMatch(2, 2);
    Screen().ChangeVisibilityPanelFichas();
    EXPECT_EQ(Slot(5).GetComponent<Image>()->color, options::BoardColors(4));
    Screen().CambiarEstadoFichaInterfaz("5");
    Screen().ChangeVisibilityPanelFichas();
    engine.RunFor(1.5f);
    EXPECT_TRUE(Mover(c.tableroJugador2, 5).isClosed);
    EXPECT_TRUE(Card(c.tableroJugador2, 5).descartadaPorPlayer);
    EXPECT_FALSE(Mover(c.tableroJugador, 5).isClosed) << "player 1's board stays";
    EXPECT_EQ(c.restantesPlayer2, 23);
    EXPECT_EQ(c.restantesPlayer1, 24);
    EXPECT_EQ(Text(Screen().panelCPU, "remaining"), "23 / 24");
    EXPECT_EQ(Text(Screen().panelPlayer, "remaining"), "24 / 24");
    EXPECT_TRUE(Shown(Screen().panelJuego->FindChild("help"))) << "side 2's own hint";
}

TEST_F(CardPanelTest, ClosingEndsTheTurnOnlyAfterTheSidesOwnQuestion) {
    {
        SCOPED_TRACE("looking");
        ControlPartida& c = StartMatch(1, 1);
        // No question was asked, so crossing a card and closing the panel must leave the turn with
        // side 1.
        CrossOnPanel({3});
        EXPECT_EQ(c.turnoDe, 1);
        EXPECT_FALSE(c.IsInvoking("IniciarTurnoCPU"));
        EXPECT_TRUE(Shown(Screen().panelJuego));
    }
    {
        SCOPED_TRACE("one player");
        ControlPartida& c = StartMatch(1, 1);
        Ask("hairShort");
        Screen().OcultarRespuesta();
        Screen().ChangeVisibilityPanelFichas();
        EXPECT_EQ(c.turnoDe, 2);
        EXPECT_EQ(ScreenField("descartando"), false);
        // The human's question and answer fill two log entries and the computer's add two more;
        // 1.9 s and 2.1 s lie on either side of its 2 s wait.
        engine.RunFor(1.9f);
        EXPECT_EQ(c.logPreguntas.size(), 2u);
        engine.RunFor(0.2f);
        EXPECT_EQ(c.logPreguntas.size(), 4u) << "the computer asks 2 s later";
    }
    {
        SCOPED_TRACE("two players");
        ControlPartida& c = StartMatch(2, 1);
        Ask("hairShort");
        Screen().OcultarRespuesta();
        Screen().ChangeVisibilityPanelFichas();
        for (SceneObject* panel :
             {Screen().panelJuego, Screen().panelFichas, Screen().panelChangePlayer})
            EXPECT_FALSE(Shown(panel)) << panel->name();
        // The hand-over screen comes up between 1.4 s and 1.6 s after the closing; until then none
        // of the three panels is in view.
        engine.RunFor(1.4f);
        EXPECT_FALSE(Shown(Screen().panelChangePlayer));
        engine.RunFor(0.2f);
        EXPECT_TRUE(Shown(Screen().panelChangePlayer));
        EXPECT_EQ(c.turnoDe, 1) << "until the next player takes the device";
    }
}

TEST_F(CardPanelTest, ACardStillMovingKeepsItsRecordAndCountWithTheBoard) {
    ControlPartida& c = StartMatch(1, 1);
    CrossOnPanel({6});
    engine.RunFor(0.3f);  // card 6 is on its way down
    // The card is recorded as lowered, so this second tap asks for it to rise, and the mover drops
    // that request because the fall is still running. Record and count must then stay with the
    // card that lands: lowered, 23 left.
    CrossOnPanel({6});    // restored on the panel before it has landed
    engine.RunFor(1.5f);
    EXPECT_TRUE(Mover(c.tableroJugador, 6).isClosed) << "the running move is not redirected";
    EXPECT_TRUE(Card(c.tableroJugador, 6).descartadaPorPlayer);
    EXPECT_EQ(c.restantesPlayer1, 23);
    Screen().ChangeVisibilityPanelFichas();
    EXPECT_TRUE(Crossed(6)) << "the panel shows the board as it is";
}

TEST_F(CardPanelTest, SlotsThatDoNotMatchTheBoardAreLeftAlone) {
    ControlPartida& c = StartMatch(1, 1);
    // With this name the slot no longer agrees with card 4 of the board, so crossing it must not
    // lower that card.
    Slot(4).FindChild("name")->GetComponent<TextLabel>()->text = "Nobody";
    LogCapture log;
    // Neither 25 nor x names a slot of the panel; both taps must pass without harm, and the first
    // leaves the path it looked for in the log.
    Screen().CambiarEstadoFichaInterfaz("25");
    Screen().CambiarEstadoFichaInterfaz("x");
    EXPECT_TRUE(log.Contains("panelFichas/25"));
    CrossOnPanel({4, 5});
    engine.RunFor(1.5f);
    EXPECT_FALSE(Mover(c.tableroJugador, 4).isClosed);
    EXPECT_TRUE(Mover(c.tableroJugador, 5).isClosed);
    // Only card 5 counts as lowered: 24 - 1 = 23, although two slots were tapped.
    EXPECT_EQ(c.restantesPlayer1, 23);
}

}  // namespace
}  // namespace fd
