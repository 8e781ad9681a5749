/*
 * Follows the turn from one side to the other and checks what the screen changes with it: the
 * bar's buttons, the turn arrows, the banner, the hint button and the camera. With one player,
 * closing the card panel passes the turn to the computer, which asks after a wait, and dismissing
 * its answer gives the turn back. With two players the hand-over screen stands between the turns,
 * and the turn changes only when it is tapped away.
 */
#include <gtest/gtest.h>

#include "match_screen/screen_fixture.h"
#include "texts/Diccionario.h"
#include "texts/format_text.h"

namespace fd {
namespace {

using TurnsTest = testing::ScreenFixture;

TEST_F(TurnsTest, OnePlayerBarAndMarkersFollowTheHumanAndTheComputer) {
    store().WriteString("LANGUAGE", "ES");
    ControlPartida& c = StartMatch(1, 1);
    ControlInterfaz& s = Screen();
    // StartMatch has already made one turn change, and that one must leave the banner empty.
    EXPECT_EQ(Banner(), "") << "the first turn change is not announced";
    Ask("hairLong");
    s.OcultarRespuesta();
    // Closing the panel after an own question is what ends the human's turn.
    s.ChangeVisibilityPanelFichas();
    ASSERT_EQ(c.turnoDe, 2);
    for (const char* name : {"newQuestion", "resolver", "zoomCards", "help"})
        EXPECT_FALSE(BarButton(name).interactable) << name;
    EXPECT_TRUE(Shown(s.panelJuego)) << "in view but idle";
    EXPECT_FALSE(Shown(s.panelJuego->FindChild("help"))) << "never the computer's";
    EXPECT_TRUE(Shown(s.flechaCPU));
    EXPECT_FALSE(Shown(s.flechaPlayer));
    EXPECT_EQ(Banner(), "") << "the computer's turn is not announced";

    // Just past the 2 s that the computer waits before asking.
    engine.RunFor(2.1f);
    ASSERT_TRUE(Shown(s.panelRespuesta)) << "the computer's question";
    s.OcultarRespuesta();
    EXPECT_EQ(c.turnoDe, 1);
    for (const char* name : {"newQuestion", "resolver", "zoomCards", "help"})
        EXPECT_TRUE(BarButton(name).interactable) << name;
    EXPECT_TRUE(Shown(s.flechaPlayer));
    EXPECT_FALSE(Shown(s.flechaCPU));
    EXPECT_EQ(Banner(), Diccionario::YourTurn(1));
    EXPECT_FALSE(Shown(s.panelFichas)) << "no cards to lower after the computer's question";
}

TEST_F(TurnsTest, HandOverNamesTheNextPlayerThenSeatsTheCameraForThem) {
    store().WriteString("LANGUAGE", "ES");
    ControlPartida& c = StartMatch(2, 1);
    ControlInterfaz& s = Screen();
    s.HideAllPanels();
    // The first call shows the screen while turnoDe is still 1, so the text has to name the side
    // that comes next.
    s.ChangeVisibilityPanelChangePlayer();
    EXPECT_TRUE(Shown(s.panelChangePlayer));
    EXPECT_EQ(Text(s.panelChangePlayer, "Panel/titulo"),
              "Turno del jugador 2. Jugador 2 toque para continuar");
    // Locked by hand, so that the hand-over itself must be what frees the camera.
    TouchCamera::bloqueada = true;
    s.ChangeVisibilityPanelChangePlayer();  // player 2 taps
    EXPECT_EQ(c.turnoDe, 2);
    EXPECT_FALSE(Shown(s.panelChangePlayer));
    EXPECT_TRUE(Shown(s.panelJuego));
    EXPECT_FALSE(TouchCamera::bloqueada);
    EXPECT_EQ(Banner(), Diccionario::YourTurn(2));
    Transform& camera = engine.active_scene()->main_camera()->transform();
    EXPECT_NEAR(glm::length(camera.position() - c.posicionJugador2->transform().position()), 0,
                1e-5);
    const Vec3 look =
        engine.active_scene()->Find("lookAt2")->transform().position() - camera.position();
    // Both vectors have length 1, so the product is the cosine of the angle between them; above
    // 0.9999 it is less than one degree.
    EXPECT_GT(glm::dot(camera.forward(), glm::normalize(look)), 0.9999f);
    for (const char* name : {"newQuestion", "resolver", "zoomCards", "help"})
        EXPECT_TRUE(BarButton(name).interactable) << "both sides are human: " << name;
}

TEST_F(TurnsTest, EachHumanSideKeepsItsOwnHintButtonUntilItsHintIsUsed) {
    struct Case {
        int players, side, help1, help2, remaining;
        bool shown;
    };
    // A used hint counts for its own side only: HELP1 at 1 hides the button from side 1 but not
    // from side 2. One remaining card hides it too, and the computer, side 2 of one player, never
    // has it.
    const Case cases[] = {
        {1, 1, 0, 0, 24, true},  {1, 1, 1, 0, 24, false}, {1, 1, 0, 0, 1, false},
        {1, 2, 0, 0, 24, false}, {2, 2, 1, 0, 24, true},  {2, 2, 0, 1, 24, false},
        {2, 2, 0, 0, 1, false},
    };
    for (const Case& t : cases) {
        SCOPED_TRACE(::testing::Message() << t.players << " players, side " << t.side << ", HELP "
                                          << t.help1 << t.help2 << ", " << t.remaining);
        // Starts with the other side on turn, so that the change below arrives at the wanted side
        // with hints and count already in place. For side 2 that means starting at 1.
        ControlPartida& c = StartMatch(t.players, t.side == 1 ? 2 : 1);
        // Loading the room clears both hints, so they can only be set after StartMatch.
        store().WriteInt("HELP1", t.help1);
        store().WriteInt("HELP2", t.help2);
        (t.side == 1 ? c.restantesPlayer1 : c.restantesPlayer2) = t.remaining;
        c.CambiarTurnoJugador();
        ASSERT_EQ(c.turnoDe, t.side);
        EXPECT_EQ(Shown(Screen().panelJuego->FindChild("help")), t.shown);
    }
}

TEST_F(TurnsTest, OnlyTheBarFreesTheCameraAndHidingItLocksItAgain) {
    StartMatch(1, 1);
    ControlInterfaz& s = Screen();
    ASSERT_TRUE(Shown(s.panelJuego));
    ASSERT_FALSE(TouchCamera::bloqueada);
    // StartMatch left the bar open, so this call closes it and the next one opens it.
    s.ChangeVisibilityPanelJuego();
    EXPECT_FALSE(Shown(s.panelJuego));
    EXPECT_TRUE(TouchCamera::bloqueada);
    // Forced into view to show that opening the bar clears away other panels, while the turn arrow
    // stays.
    s.panelRespuesta->SetActive(true);
    s.ChangeVisibilityPanelJuego();
    EXPECT_TRUE(Shown(s.panelJuego));
    EXPECT_FALSE(TouchCamera::bloqueada);
    EXPECT_FALSE(Shown(s.panelRespuesta)) << "every other panel goes";
    EXPECT_TRUE(Shown(s.flechaPlayer));
}

}  // namespace
}  // namespace fd
