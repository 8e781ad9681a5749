/*
 * Checks when the alert mark on the menu's gifts button is visible. Its state follows from two
 * stored values, the next chest time and the number of finished games, which the tests write
 * before starting the menu. Later changes are seen by moving the device clock and letting game
 * time pass.
 */
#include <gtest/gtest.h>

#include <optional>

#include "menu/menu_fixture.h"

namespace fd {
namespace {

using GiftAlertTest = testing::MenuFixture;

constexpr const char* kAlert = "Canvas/bottomRow/gifts/giftIcon/alert";

TEST_F(GiftAlertTest, ShowsExactlyWhenTheChestIsDueOrTheRouletteReady) {
    struct Case {
        std::optional<double> chest_hours;  // none: never set up
        int games_done;
        bool alert;
    };
    const double unreadable = -1e9;  // stands for a text that is no moment
    // The cases without a chest time come first: nothing removes a stored key.
    const Case cases[] = {{std::nullopt, 0, false},
                          {std::nullopt, 9, false},
                          {unreadable, 5, false},
                          {0, 0, true},
                          {-3, 0, true},
                          {0.01, 0, false},
                          {11.9, 4, false},
                          {11.9, 5, true},
                          {11.9, 12, true}};
    // Five games light the alert only beside a readable chest time: 11.9 h with 5 games shows it,
    // while an unreadable time with 5 games, or no time with 9, does not.
    for (const Case& c : cases) {
        if (c.chest_hours == unreadable)
            store().WriteString("NEXT_CHEST", "tomorrow at noon");
        else if (c.chest_hours)
            StoreMoment("NEXT_CHEST", *c.chest_hours);
        store().WriteInt("GAMES_DONE", c.games_done);
        StartMenu();
        EXPECT_EQ(Shown(kAlert), c.alert)
            << "chest " << c.chest_hours.value_or(99) << " h, games " << c.games_done;
    }
}

TEST_F(GiftAlertTest, LightsUpWithinTwoAndAHalfSecondsOfTheChestFallingDue) {
    StoreMoment("NEXT_CHEST", 1.0 / 3600);  // due a second from now
    StartMenu();
    EXPECT_FALSE(Shown(kAlert));
    // The chest falls due by the device clock, whereas Advance lets the menu notice it.
    device().now += std::chrono::seconds(1);
    Advance(2.6f);
    EXPECT_TRUE(Shown(kAlert));
}

TEST_F(GiftAlertTest, AFreshInstallLightsUpOnlyAfterTheGiftsPanelWasShown) {
    StartMenu();
    Advance(5);
    EXPECT_FALSE(Shown(kAlert)) << "the first chest is free, but nothing has set it up";
    ASSERT_TRUE(Tap("Canvas/bottomRow/gifts"));
    // Lets the newly shown panel run its first steps, which store the chest time.
    engine.Frame(0);
    EXPECT_TRUE(store().Contains("NEXT_CHEST"));
    Advance(2.5f);
    EXPECT_TRUE(Shown(kAlert));
}

}  // namespace
}  // namespace fd
