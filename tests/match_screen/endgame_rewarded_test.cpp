/*
 * Tests the two rewarded-video offers of a match: a hint for the side on turn, and a doubling of
 * the coins on the result panel. A tap asks for a video, the fixture grants it or leaves it
 * unanswered according to grant_videos, and the payment shows up in HELP1, HELP2 or COINS.
 * REWARD_STATUS coordinates this in the store: at -1 a result is pending and new requests are
 * ignored, at 0 nothing is due. The tests check that each offer pays once, and that an offer
 * without a paid video can be tried again.
 */
#include <gtest/gtest.h>

#include <set>

#include "content/roster/roster.h"
#include "endgame_fixture.h"

namespace fd {
namespace {

class EndgameRewardedTest : public testing::EndgameFixture {
  protected:
    // Builds the full path of a child of the offer window, so the tests can use its short name.
    static std::string Offer(const std::string& child) {
        return "Canvas/panelRewarded/ventana/" + child;
    }
    bool Interactable(const std::string& path) {
        return At(path).GetComponent<Button>()->interactable;
    }
    // The hint counts as shown only when its title and its own close button are both visible.
    bool HintShown() { return Shown(Offer("pistaTitle")) && Shown(Offer("closeRewarded")); }
    // A match result on screen: won 4 coins or lost 2, in a one-player match.
    void EndMatch(bool won) {
        // Starting a new match each time also makes the double available again, so the helper can
        // be called repeatedly in one test.
        StartPlaying(1, 1);
        Screen().ShowGameResult(won);
    }
    static constexpr const char* kDouble = "Canvas/panelGameResult/rewardPanel/panelDouble";
    static constexpr const char* kQty = "Canvas/panelGameResult/rewardPanel/qty";
};

TEST_F(EndgameRewardedTest, TheHintIsPaidOncePerSideAndTheOtherSideKeepsItsOwn) {
    // Two players are needed here, because each side has its own stored hint.
    StartPlaying(2, 1);
    ASSERT_TRUE(Tap("Canvas/panelJuego/help"));
    // The fixture grants the video during the tap, so the hint is already paid when the next line
    // reads the store.
    ASSERT_TRUE(Tap(Offer("video")));
    EXPECT_EQ(store().ReadInt("HELP1"), 1);
    EXPECT_EQ(store().ReadInt("HELP2"), 0);
    EXPECT_FALSE(Shown("Canvas/panelJuego/help"));
    EXPECT_TRUE(HintShown());
    EXPECT_FALSE(Shown(Offer("video")));
    EXPECT_TRUE(Shown(kDouble)) << "the double offer waits for the end of the match";

    // The host reports the same video again: nothing more is paid.
    const std::string title = Text(Offer("pistaTitle"));
    Bridge().ReportRewardEarned("2");
    // Request 0 is the hint and request 1 the double. The hint has been paid, so this call must
    // not reach the host and the request count stays at 1.
    Screen().RequestRewardedVideo(0);
    EXPECT_EQ(VideoRequests(), 1);
    EXPECT_EQ(Text(Offer("pistaTitle")), title);

    ASSERT_TRUE(Tap(Offer("closeRewarded")));
    EXPECT_FALSE(Shown("Canvas/panelRewarded"));
    // The help button is hidden only for the side that used its hint, so passing the turn shows it
    // again.
    Controller().CambiarTurnoJugador();
    EXPECT_TRUE(Shown("Canvas/panelJuego/help")) << "side 2 has its own hint";
    ASSERT_TRUE(Tap("Canvas/panelJuego/help"));
    EXPECT_TRUE(Shown(Offer("video")));
    EXPECT_FALSE(Shown(Offer("pistaTitle"))) << "reopening clears the earlier hint";
    // The confirm button asks for a video just as the video button does, which makes this the
    // second request.
    ASSERT_TRUE(Tap(Offer("confirm")));
    EXPECT_EQ(store().ReadInt("HELP2"), 1);
    EXPECT_EQ(VideoRequests(), 2);
}

TEST_F(EndgameRewardedTest, TheDoubleAddsTheResultsCoinsOnceMore) {
    for (const bool won : {true, false}) {
        SCOPED_TRACE(won ? "won" : "lost");
        // Emptying the purse makes the total easy to read: a win pays 4 and the double another 4,
        // giving 8, while a loss goes from 2 to 4.
        store().WriteInt("COINS", 0);
        EndMatch(won);
        const int reward = won ? 4 : 2;
        ASSERT_TRUE(Tap(kDouble));
        EXPECT_EQ(store().ReadInt("COINS"), 2 * reward);
        EXPECT_EQ(Text(kQty), "+" + std::to_string(2 * reward));
        EXPECT_FALSE(Shown(kDouble));
        // A repeated report and a repeated request for the double must both leave the purse alone.
        Bridge().ReportRewardEarned("2");
        Screen().RequestRewardedVideo(1);
        EXPECT_EQ(store().ReadInt("COINS"), 2 * reward) << "paid once";
    }
}

TEST_F(EndgameRewardedTest, AFullPurseAndMatchCountStayFullThroughTheResultAndTheDouble) {
    // 2147483647 is the largest 32-bit signed integer. Adding the reward or one more match would
    // overflow it, so both values have to stop at the limit.
    store().WriteInt("COINS", 2147483647);
    store().WriteInt("GAMES_DONE", 2147483647);
    EndMatch(true);
    EXPECT_EQ(store().ReadInt("COINS"), 2147483647);
    EXPECT_EQ(store().ReadInt("GAMES_DONE"), 2147483647);
    ASSERT_TRUE(Tap(kDouble));
    EXPECT_EQ(store().ReadInt("COINS"), 2147483647);
}

TEST_F(EndgameRewardedTest, APendingRewardElsewhereIsWaitedForInRealTime) {
    EndMatch(true);
    ASSERT_TRUE(Tap(kDouble));
    const int paid = store().ReadInt("COINS");
    // Empties the purse after the double has been paid, so that any further payment would show as
    // a value other than 0.
    store().WriteInt("COINS", 0);
    // As if the menu's own video had just paid: the match neither asks nor pays for now.
    store().WriteInt("REWARD_STATUS", -1);
    Screen().RequestRewardedVideo(1);
    EXPECT_EQ(VideoRequests(), 1) << "no request while another result is pending";
    EXPECT_GT(paid, 0);

    // A success report during the wait: the check polls every half second of real time, even
    // with the game's time stopped.
    store().WriteInt("REWARD_TYPE", 1);
    // The success report starts the check that waits for the pending status to clear.
    Screen().VideoSuccCallBack();
    // With the time scale at 0, a wait measured in game time would never end. Only one that uses
    // real time can go on polling.
    engine.clock().set_time_scale(0);
    // This covers three polls, at about 0.5, 1.0 and 1.5 seconds. The status is still -1 at each
    // of them, so nothing is paid.
    engine.RunFor(1.6f);
    EXPECT_EQ(store().ReadInt("COINS"), 0);
    store().WriteInt("REWARD_STATUS", 0);
    // Slightly longer than one polling interval, so the check is certain to see the new status.
    engine.RunFor(0.55f);
    EXPECT_EQ(store().ReadInt("COINS"), 0) << "status 0: nothing is due";
    EXPECT_FALSE(Shown(kDouble)) << "the double already paid for this result";
}

TEST_F(EndgameRewardedTest, NothingDueWhenTheCheckLooksReOffersTheVideos) {
    StartPlaying(1, 1);
    ASSERT_TRUE(Tap("Canvas/panelJuego/help"));
    // The ad client reported a failed load after the request: nothing is due.
    grant_videos = false;
    ASSERT_TRUE(Tap(Offer("video")));
    // The status is set before the callback, so the check finds 0 when it looks and gives the
    // offers back without paying.
    store().WriteInt("REWARD_STATUS", 0);
    Screen().VideoSuccCallBack();
    EXPECT_EQ(store().ReadInt("HELP1"), 0);
    // Both buttons that ask for a video must be usable again, and the double must still be on
    // offer.
    EXPECT_TRUE(Interactable(Offer("video")));
    EXPECT_TRUE(Interactable(Offer("confirm")));
    EXPECT_TRUE(Shown(kDouble));
    EXPECT_FALSE(HintShown());
}

// A video that failed or was abandoned must leave both offers alive for another try.
TEST_F(EndgameRewardedTest, AfterAFailedVideoASecondTapAsksForANewOne) {
    StartPlaying(1, 1);
    grant_videos = false;
    ASSERT_TRUE(Tap("Canvas/panelJuego/help"));
    ASSERT_TRUE(Tap(Offer("video")));
    // The first request was never answered, yet the second tap has to send a new one and not be
    // held back by it.
    ASSERT_TRUE(Tap(Offer("video")));
    EXPECT_EQ(VideoRequests(), 2) << "the hint";
    // Continues in the same match, so the two taps on the double bring the count from 2 to 4.
    Screen().ShowGameResult(true);
    ASSERT_TRUE(Tap(kDouble));
    ASSERT_TRUE(Tap(kDouble));
    EXPECT_EQ(VideoRequests(), 4) << "the double";
    grant_videos = true;
    ASSERT_TRUE(Tap(kDouble));
    // The result paid 4 coins, and the one granted video adds 4 more. The two unanswered requests
    // add nothing.
    EXPECT_EQ(store().ReadInt("COINS"), 8);
}

TEST_F(EndgameRewardedTest, ARequestWhileAnotherResultIsPendingIsIgnored) {
    StartPlaying(1, 1);
    ASSERT_TRUE(Tap("Canvas/panelJuego/help"));
    store().WriteInt("REWARD_STATUS", -1);
    // The button must be enabled, otherwise the missing request would prove nothing about the
    // pending status.
    ASSERT_TRUE(Interactable(Offer("video")));
    EXPECT_TRUE(Tap(Offer("video")));
    EXPECT_EQ(VideoRequests(), 0);
    EXPECT_EQ(store().ReadInt("HELP1"), 0);
    // The ignored request must leave the pending mark in place, since it belongs to another
    // result.
    EXPECT_EQ(store().ReadInt("REWARD_STATUS"), -1);
}

TEST_F(EndgameRewardedTest, AFailedVideoLeavesTheOfferAndNoNetworkDisablesIt) {
    StartPlaying(1, 1);
    grant_videos = false;
    ASSERT_TRUE(Tap("Canvas/panelJuego/help"));
    ASSERT_TRUE(Tap(Offer("video")));
    EXPECT_EQ(store().ReadInt("HELP1"), 0);
    EXPECT_TRUE(Shown(Offer("video")));
    EXPECT_TRUE(Interactable(Offer("video")));

    ASSERT_TRUE(Tap(Offer("cancel")));
    EXPECT_FALSE(Shown("Canvas/panelRewarded"));
    // The network is cut while the panel is closed, and reopening it must disable both buttons.
    // The cast relies on the engine running on a HeadlessDevice.
    static_cast<HeadlessDevice&>(engine.device()).reachable = false;
    ASSERT_TRUE(Tap("Canvas/panelJuego/help"));
    EXPECT_FALSE(Interactable(Offer("video")));
    EXPECT_FALSE(Interactable(Offer("confirm")));
    EXPECT_TRUE(Tap(Offer("cancel"))) << "the panel can still be closed";
}

TEST_F(EndgameRewardedTest, HintPanelHasADisplayObjectForEveryValueTheRostersUse) {
    Load("room1");
    SceneObject* panel = Screen().HintPanel();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel, engine.active_scene()->FindPath("Canvas/panelRewarded"));
    EXPECT_FALSE(panel->active_self()) << "hidden until offered";
    // These three buttons are the only listed objects that start visible. The hint's objects stay
    // hidden until a hint is shown.
    const std::set<std::string> offer = {"video", "cancel", "confirm"};
    // The names that do not depend on a card's value; the loop over the boards adds the others.
    std::set<std::string> needed = {"si",         "no",           "gafas",    "pendientes",
                                    "barba",      "bigote",       "sombrero", "accesoriopelo",
                                    "pistaTitle", "closeRewarded"};
    needed.insert(offer.begin(), offer.end());
    // Builds a name from a prefix and the card's own value, so a new hair, eye or skin value in
    // any roster fails this test until the window has an object for it. The set drops values
    // shared by several cards.
    for (int board = 0; board < kRosterBoardCount; ++board) {
        const auto roster = LoadRoster(RosterPath(board));
        ASSERT_TRUE(roster);
        for (const RosterCard& card : roster->cards) {
            needed.insert("pelo" + card.attributes.peloColor);
            needed.insert("pelostyle" + card.attributes.peloLongitud);
            needed.insert("ojos" + card.attributes.colorOjos);
            needed.insert("skin" + card.attributes.colorPiel);
        }
    }
    SceneObject* ventana = panel->FindChild("ventana");
    ASSERT_NE(ventana, nullptr);
    for (const std::string& name : needed) {
        SceneObject* object = ventana->FindChild(name);
        // Fatal, because the next line dereferences the object.
        ASSERT_NE(object, nullptr) << name;
        EXPECT_EQ(object->active_self(), offer.contains(name)) << name << " shown by default";
    }
    EXPECT_NE(ventana->FindChild("pistaTitle")->GetComponent<TextLabel>(), nullptr);
}

}  // namespace
}  // namespace fd
