/*
 * Drives the menu's coin video from tap to payout and checks the stored balance, the coin label
 * and the panel together. The fixture's bridge stands between the menu and the video, so a test
 * can also report a reward by itself. Tests that need a certain balance write it before StartMenu.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "menu/menu_fixture.h"

namespace fd {
namespace {

class CoinVideoTest : public testing::MenuFixture {
  protected:
    // A failed ASSERT in here leaves only this helper; the calling test carries on.
    void WatchVideo() {
        ASSERT_TRUE(Tap("Canvas/topBar/coins/more"));
        ASSERT_TRUE(Tap("Canvas/panelRewarded/card/watch"));
    }
    std::string Label() { return Text("Canvas/topBar/coins/userCoins"); }
};

TEST_F(CoinVideoTest, AWatchedVideoPaysTwoAndShowsItAtOnce) {
    store().WriteInt("COINS", 7);
    StartMenu();
    WatchVideo();
    EXPECT_EQ(Requests("video:1"), 1);
    EXPECT_EQ(store().ReadInt("COINS"), 9);
    EXPECT_EQ(Label(), "x9");
    EXPECT_FALSE(Shown("Canvas/panelRewarded"));
    EXPECT_EQ(store().ReadInt("REWARD_TYPE"), 2);
    EXPECT_EQ(store().ReadInt("REWARD_STATUS"), -1);
}

TEST_F(CoinVideoTest, AFailedVideoChangesNothing) {
    // Set before the tap, so the video ends without a reward; the panel then stays open and no
    // reward key is written.
    grant_videos = false;
    StartMenu();
    WatchVideo();
    EXPECT_EQ(store().ReadInt("COINS"), 0);
    EXPECT_EQ(Label(), "x0");
    EXPECT_TRUE(Shown("Canvas/panelRewarded"));
    EXPECT_FALSE(store().Contains("REWARD_TYPE"));
}

TEST_F(CoinVideoTest, EveryReportPaysOnceAndOnlyWhileTheMenuLasts) {
    StartMenu();
    WatchVideo();
    WatchVideo();  // the handler is stored anew, not a second time
    EXPECT_EQ(store().ReadInt("COINS"), 4);
    Bridge().ReportRewardEarned("1");  // a late report for the same kind
    EXPECT_EQ(store().ReadInt("COINS"), 6);
    Advance(10);
    EXPECT_EQ(store().ReadInt("COINS"), 6) << "the label routines never pay";
    EXPECT_EQ(Label(), "x6");

    StartMenu();
    // This menu has not started a video yet, so a report must find no handler that pays.
    Bridge().ReportRewardEarned("1");  // the handler of the menu that is gone
    EXPECT_EQ(store().ReadInt("COINS"), 6);
    Load("room1");
    Bridge().ReportRewardEarned("1");
    EXPECT_EQ(store().ReadInt("COINS"), 6);
}

// Nonsense left in the balance by a foreign file: what is shown and paid stays sensible.
TEST_F(CoinVideoTest, AStoredBalanceOutOfRangeOrTypeIsShownBoundedAndHealedByTheVideo) {
    struct Case {
        const char* label;
        std::function<void()> store_it;
        const char* shown;
        int after_video;
    };
    // A text or a negative balance counts as 0, so the video leaves 2, not 1 for a stored -1. The
    // largest int stays where it is instead of wrapping round.
    const Case cases[] = {
        {"text", [this] { store().WriteString("COINS", "35"); }, "x0", 2},
        {"negative", [this] { store().WriteInt("COINS", -1); }, "x0", 2},
        {"largest", [this] { store().WriteInt("COINS", 2147483647); }, "x2147483647", 2147483647},
    };
    for (const Case& c : cases) {
        c.store_it();
        StartMenu();
        EXPECT_EQ(Label(), c.shown) << c.label;
        WatchVideo();
        EXPECT_EQ(store().ReadInt("COINS"), c.after_video) << c.label;
        EXPECT_EQ(Label(), "x" + std::to_string(c.after_video)) << c.label;
    }
}

}  // namespace
}  // namespace fd
