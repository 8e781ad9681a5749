// Whole matches played through real taps, watched from the camera at every frame: a secret
// card's portrait faces the camera only while its owner holds the device.
#include <gtest/gtest.h>

#include "platform/render/mesh_facing.h"
#include "platform/render/mesh_renderer.h"
#include "platform/ui/button.h"
#include "platform/ui/finger_tap.h"
#include "platform/ui/ui_event_system.h"
#include "room1_fixture.h"

namespace fd {
namespace {

constexpr float kFrame = 1.0f / 60;
// Has no /Materials/ in its path, which is how the checks below tell the back of a card from a
// portrait.
constexpr const char* kBack = "chars/default/back";

struct MatchCase {
    int players;
    const char* call;  // the side player 1 calls on the coin
    std::uint64_t seed;
};

// Plays through widget paths and looks at both secret cards after every frame and every tap. The
// check depends on holder_, which FollowHandOver works out from the hand-over screen, so each look
// updates it first.
class SecretCardViewTest : public testing::Room1Fixture,
                           public ::testing::WithParamInterface<MatchCase> {
  protected:
    std::string Facing(int side) {
        SceneObject* card = side == 1 ? Controller().fichaJugador : Controller().fichaJugador2;
        const auto* renderer = card->GetComponentInChildren<MeshRenderer>();
        // Gives nothing when no picture is turned towards the camera; the empty path then passes
        // the portrait check but fails ExpectSeatView, which wants a portrait or the back.
        const auto picture = PictureFacingCamera(*engine.active_scene(), *renderer);
        return picture ? picture->path : "";
    }
    bool Over() { return Shown(Screen().panelGameResult) || Shown(Screen().panelCPUResolved); }
    static bool Shown(const SceneObject* o) { return o && o->active_self(); }

    // Who holds the device, as the players see it: the human alone; in a two-player match
    // the player the hand-over screen last let in, nobody while it is up.
    void FollowHandOver() {
        const bool up = Shown(Screen().panelChangePlayer);
        if (GetParam().players == 1)
            holder_ = 1;
        else if (up)
            holder_ = 0;
        else if (handover_was_up_)
            holder_ = Controller().turnoDe;
        // Kept for the next call: the holder changes only at the look where the screen is found
        // gone after being up, and turnoDe then names the player just let in.
        handover_was_up_ = up;
    }

    void CheckView() {
        FollowHandOver();
        // Once the result is in view the cards need not be hidden any more.
        if (Over())
            return;
        for (int side : {1, 2}) {
            const std::string facing = Facing(side);
            // A holder of 0 equals neither side, so while the hand-over screen is up both
            // portraits have to be turned away.
            if (side != holder_ && facing.find("/Materials/") != std::string::npos) {
                ADD_FAILURE() << "side " << side << "'s portrait " << facing
                              << " faces the camera at " << engine.clock().time()
                              << " s while side " << holder_ << " holds the device";
            }
        }
    }

    void Run(float seconds) {
        // Ends early when the match is over; otherwise 0.5 s makes about 30 frames, each followed
        // by a look.
        for (float t = 0; t < seconds && !Over(); t += kFrame) {
            engine.Frame(kFrame);
            CheckView();
        }
    }

    bool Tap(SceneObject* widget) {
        if (!widget)
            return false;
        const FingerTap tap = TapWidget(engine, events_, *widget);
        // A widget that is not shown is no failure, only a tap that returns false, which lets Move
        // try one panel after another. One that is shown but covered by something else is a
        // failure.
        EXPECT_TRUE(!tap.shown || tap.reached)
            << widget->Path() << " is covered by " << tap.catcher->Path();
        CheckView();
        return tap.clicked;
    }
    bool Tap(const std::string& path) { return Tap(engine.active_scene()->FindPath(path)); }

    // After a hand-over, or once the camera is seated alone against the computer.
    void ExpectSeatView() {
        const int own = holder_;
        const int other = own == 1 ? 2 : 1;
        EXPECT_EQ(Facing(own).find("/Materials/") != std::string::npos, true) << Facing(own);
        EXPECT_EQ(Facing(other), kBack);
    }

    // One move of whoever is on turn, as a player would make it.
    void Move(int& questions) {
        if (Tap("Canvas/panelChangePlayer")) {
            // ExpectSeatView needs the new holder, which is set by the look that sees the
            // hand-over screen gone, in the tap or in this frame.
            Run(kFrame);
            ExpectSeatView();
            return;
        }
        // The chain stops at the first tap that lands, so one move answers one panel and the time
        // run in between lets the next appear.
        if (Tap("Canvas/panelConfirmResolver/ventana/confirm") ||
            Tap("Canvas/panelRespuesta/Panel/ok") || Tap("Canvas/panelFichas/close"))
            return;
        // The button is idle during the computer's turn; returning lets Run pass the time until it
        // has asked.
        if (!Screen().panelJuego->FindChild("newQuestion")->GetComponent<Button>()->interactable)
            return;
        // Counts the questions of both sides together: six are asked, and the seventh visit here
        // names the opponent's secret card instead. The guess is therefore right, and its
        // confirmation is tapped by a later move.
        if (++questions > 6) {
            const ControlPartida& c = Controller();
            const int secret = c.turnoDe == 1 ? c.player2CharId : c.player1CharId;
            Tap("Canvas/panelJuego/resolver");
            Tap("Canvas/panelFichas/" + std::to_string(secret));
            return;
        }
        // The same question each time is enough, since the test watches the cards and not the
        // answers.
        Tap("Canvas/panelJuego/newQuestion");
        Tap("Canvas/panelPreguntas/ventana/accessories");
        Tap("Canvas/panelAccessories/ventana/accGlasses");
        Tap("Canvas/panelConfirm/ventana/confirm");
    }

    int holder_ = 0;
    bool handover_was_up_ = false;
    UiEventSystem events_;
};

TEST_P(SecretCardViewTest, NoPortraitButTheHoldersOwnEverFacesTheCamera) {
    const MatchCase match = GetParam();
    store().WriteInt("BOARD", 0);
    store().WriteInt("PLAYERS", match.players);
    store().WriteInt("WHOSTARTS", 0);
    // Seeded before the room loads, so that each case plays out the same way on every run.
    engine.random().Seed(match.seed);
    Load("room1");
    Run(3);
    ASSERT_TRUE(Tap("Canvas/panelElegirFicha/5"));
    ASSERT_TRUE(Tap("Canvas/panelElegirFicha/close"));
    // Only a second human picks a card by tapping; with one player the chooser is used once.
    if (match.players == 2) {
        ASSERT_TRUE(Tap("Canvas/panelElegirFicha/9"));
        ASSERT_TRUE(Tap("Canvas/panelElegirFicha/close"));
    }
    ASSERT_TRUE(Tap(std::string("Canvas/panelCoin/") + match.call));
    Run(1.6f);
    if (match.players == 1)
        ExpectSeatView();
    int questions = 0;
    // At 0.5 s a step this allows 200 s of play, so a match that gets stuck ends in a failure
    // instead of running forever.
    for (int step = 0; step < 400 && !Over(); ++step) {
        Move(questions);
        Run(0.5f);
    }
    EXPECT_TRUE(Over()) << "the match did not end";
}

// Each number of players is tried with both calls of the coin, and each case has its own seed.
INSTANTIATE_TEST_SUITE_P(BothSeats, SecretCardViewTest,
                         ::testing::Values(MatchCase{1, "cara", 1}, MatchCase{1, "cruz", 2},
                                           MatchCase{2, "cara", 3}, MatchCase{2, "cruz", 4}));

}  // namespace
}  // namespace fd
