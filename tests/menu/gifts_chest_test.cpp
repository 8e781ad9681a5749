/*
 * Covers the gift chest from its first offer through payout, waiting and the next offer. The due
 * time lives in the settings under NEXT_CHEST and is compared with the device clock, which the
 * tests move by hand, while Run passes game time so that the countdown routine can work. Showing
 * the panel evaluates the stored time again, which is why many tests go through Show and Hide.
 */
#include <set>

#include "menu/gifts_fixture.h"
#include "platform/log.h"
#include "texts/Diccionario.h"

namespace fd::testing {
namespace {

using namespace std::chrono_literals;

using GiftsChestTest = GiftsFixture;

TEST_F(GiftsChestTest, FreshInstallOffersTheFirstChestOnFirstShowing) {
    EXPECT_FALSE(Settings().Contains("NEXT_CHEST"));
    Show();
    EXPECT_EQ(Settings().ReadString("NEXT_CHEST"), FormatUtc(device().now));
    EXPECT_TRUE(ChestOffered());
}

TEST_F(GiftsChestTest, ChestIsDueOnceNoTimeIsLeft) {
    // The boundary belongs to the due side: 0 s left offers the chest, 1 s left does not.
    const std::pair<std::chrono::seconds, bool> cases[] = {
        {-1h, true}, {-1s, true}, {0s, true}, {1s, false}, {12h, false}};
    for (auto [left, due] : cases) {
        ChestIn(left);
        Show();
        EXPECT_EQ(ChestOffered(), due) << left.count() << " s left";
        EXPECT_EQ(gifts().chestCountdown->object().active_self(), !due);
        Hide();
    }
}

TEST_F(GiftsChestTest, OpeningPaysOnceAndStartsTheWait) {
    Show();
    ASSERT_TRUE(gifts().chest->Click());
    const int paid = Coins();
    EXPECT_GE(paid, 20);
    EXPECT_LE(paid, 35);
    EXPECT_EQ(gifts().lootDetailDesc->text, "x" + std::to_string(paid) + "!");
    EXPECT_TRUE(gifts().panelLootDetail->active_self());
    EXPECT_EQ(gifts().rewardDetailImg->sprite, gifts().ChestLoot);
    EXPECT_EQ(Plays("sounds/chest"), 1);
    EXPECT_EQ(Settings().ReadString("NEXT_CHEST"), FormatUtc(device().now + 12h));
    EXPECT_FALSE(gifts().chest->interactable);
    EXPECT_TRUE(gifts().chestCountdown->object().active_self());

    // The button was disabled by the opening, so the click itself is turned down.
    EXPECT_FALSE(gifts().chest->Click());
    gifts().LootChest();  // a direct call is refused while the wait runs
    EXPECT_EQ(Coins(), paid);
    EXPECT_EQ(Settings().ReadString("NEXT_CHEST"), FormatUtc(device().now + 12h));
}

TEST_F(GiftsChestTest, CountdownShowsHoursMinutesAndSeconds) {
    // Hours carry no leading zero but minutes and seconds do, so 9 min 5 s reads 0:09:05.
    const std::pair<std::chrono::seconds, const char*> cases[] = {
        {12h - 1s, "11:59:59"}, {11h + 5min + 9s, "11:05:09"},
        {9min + 5s, "0:09:05"}, {59s, "0:00:59"},
        {12h, "12:00:00"},
    };
    for (auto [left, text] : cases) {
        ChestIn(left);
        Show();
        Run(0.5f);
        EXPECT_EQ(gifts().chestCountdown->text, Diccionario::nextChest(text));
        Hide();
    }
}

TEST_F(GiftsChestTest, FirstCountdownAfterOpeningReadsElevenFiftyNine) {
    Show();
    gifts().LootChest();
    device().now += 1s;
    Run(0.5f);
    EXPECT_EQ(gifts().chestCountdown->text, Diccionario::nextChest("11:59:59"));
}

TEST_F(GiftsChestTest, WaitEndingWhileShownOffersTheChest) {
    ChestIn(2s);
    Show();
    // A second of game time changes nothing here, because the device clock still stands 2 s before
    // the due time.
    Run(1);
    EXPECT_FALSE(ChestOffered());
    device().now += 2s;
    Run(0.5f);
    EXPECT_TRUE(ChestOffered());
}

TEST_F(GiftsChestTest, ReopeningDuringTheWaitShowsTheSameTimeAndPaysNothing) {
    Show();
    gifts().LootChest();
    const int paid = Coins();
    Run(0.5f);
    Hide();
    const std::string shown_when_hidden = gifts().chestCountdown->text;
    device().now += 10min;
    Run(2);
    EXPECT_EQ(gifts().chestCountdown->text, shown_when_hidden);  // no routine while hidden
    Show();
    Run(0.5f);
    // 10 minutes of the 12 hours went by while the panel was hidden, which leaves 11:50:00.
    EXPECT_EQ(gifts().chestCountdown->text, Diccionario::nextChest("11:50:00"));
    EXPECT_FALSE(ChestOffered());
    EXPECT_EQ(Coins(), paid);
}

TEST_F(GiftsChestTest, WaitEndingWhileClosedOffersTheChestOnReopening) {
    ChestIn(60s);
    Show();
    Hide();
    device().now += 61s;
    Show();
    EXPECT_TRUE(ChestOffered());
}

TEST_F(GiftsChestTest, ResetToNowOffersTheChestAtOnce) {
    Show();
    gifts().LootChest();
    gifts().resetChest();
    EXPECT_TRUE(ChestOffered());
    const int first = Coins();
    gifts().LootChest();
    EXPECT_GT(Coins(), first);
}

TEST_F(GiftsChestTest, UnreadableStoredTimeOffersOneChestAndRepairsTheKey) {
    // The texts include a day that does not exist, other date layouts and a year of five digits;
    // the stored format must match exactly.
    for (const char* stored : {"", "soon", "2026-02-30 10:00:00", "2026-12-22T00:00:00Z",
                               "22/12/2026 00:00:00", "10000-01-01 00:00:00"}) {
        Settings().WriteString("NEXT_CHEST", stored);
        LogCapture log;
        Show();
        EXPECT_TRUE(ChestOffered()) << stored;
        EXPECT_EQ(Settings().ReadString("NEXT_CHEST"), FormatUtc(device().now)) << stored;
        EXPECT_TRUE(log.Contains("NEXT_CHEST")) << stored;
        const int before = Coins();
        gifts().LootChest();
        const int once = Coins();
        // The first opening stored a new wait, so a second one at the same moment must pay
        // nothing. Otherwise a bad value would give out chests without end.
        gifts().LootChest();
        EXPECT_GT(once, before) << stored;
        EXPECT_EQ(Coins(), once) << stored;
        Hide();
    }
}

TEST_F(GiftsChestTest, IntegerChestTimeIsReplacedByATextAndPaysOnce) {
    Settings().WriteInt("NEXT_CHEST", 5);
    Show();
    EXPECT_TRUE(ChestOffered());
    gifts().LootChest();
    const int once = Coins();
    gifts().LootChest();
    EXPECT_GT(once, 0);
    EXPECT_EQ(Coins(), once);
    EXPECT_EQ(Settings().ReadString("NEXT_CHEST"), FormatUtc(device().now + 12h));
}

// A due time past one period (a clock turned back, a foreign file) comes back to one period.
TEST_F(GiftsChestTest, NoCountdownIsLongerThanThePeriod) {
    // One second too many is cut to the period, both on the label and in the store.
    ChestIn(12h + 1s);
    Show();
    Run(0.5f);
    EXPECT_EQ(gifts().chestCountdown->text, Diccionario::nextChest("12:00:00"));
    EXPECT_EQ(Settings().ReadString("NEXT_CHEST"), FormatUtc(device().now + 12h));
    Hide();
    Settings().WriteString("NEXT_CHEST", "9999-12-31 23:59:59");
    // Changed before Show, since showing the panel is what cuts the stored time to the current
    // period.
    gifts().hoursBetweenChest = 2;
    Show();
    Run(0.5f);
    EXPECT_EQ(gifts().chestCountdown->text, Diccionario::nextChest("2:00:00"));
    device().now += 2h;
    Run(0.5f);
    EXPECT_TRUE(ChestOffered());
}

TEST_F(GiftsChestTest, TooLongAWaitToStorePaysNothing) {
    // This many hours is more than 11,000 years. If the chest paid without a storable due time, it
    // would stay due and could be emptied again and again.
    gifts().hoursBetweenChest = 100'000'000;  // past the year 9999 the time cannot be stored
    Show();
    gifts().LootChest();
    EXPECT_EQ(Coins(), 0);
}

TEST_F(GiftsChestTest, PrizeCoversTwentyToThirtyFiveEvenly) {
    Show();
    std::map<int, int> seen;
    // 1600 openings over 16 prizes give about 100 each. The spread of one count is near 10, so a
    // margin of 40 is wide, and the fixture's fixed seed makes the draws repeatable.
    for (int i = 0; i < 1600; ++i) {
        const int before = Coins();
        // Without the reset the second opening would be refused and count as a prize of 0.
        gifts().resetChest();
        gifts().LootChest();
        ++seen[Coins() - before];
    }
    ASSERT_EQ(seen.size(), 16u);
    EXPECT_EQ(seen.begin()->first, 20);
    EXPECT_EQ(seen.rbegin()->first, 35);
    for (auto [prize, count] : seen)
        EXPECT_NEAR(count, 100, 40) << prize;
}

TEST_F(GiftsChestTest, ChestPictureIsNotLeftTintedByAColourPrize) {
    Show();
    gifts().rewardDetailImg->color = {0.88f, 0, 0, 1};
    gifts().LootChest();
    EXPECT_EQ(gifts().rewardDetailImg->color, Color(1, 1, 1, 1));
}

TEST_F(GiftsChestTest, CoinsStopAtTheLargestBalance) {
    // Only 3 coins of room are left and the smallest prize is 20, so the sum passes the limit
    // whatever is drawn.
    Settings().WriteInt("COINS", std::numeric_limits<int>::max() - 3);
    Show();
    gifts().LootChest();
    EXPECT_EQ(Coins(), std::numeric_limits<int>::max());
}

}  // namespace
}  // namespace fd::testing
