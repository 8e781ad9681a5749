/*
 * Checks when the menu asks for a rating and what an answer leads to. The prompt needs a readable
 * install date at least 24 hours old, a reachable network and no earlier rating, and it appears
 * two seconds after a start. Tests place the install date relative to the device's clock, start
 * the menu and advance game time past that delay.
 */
#include <gtest/gtest.h>

#include "menu/menu_fixture.h"
#include "texts/Diccionario.h"

namespace fd {
namespace {

class RatingTest : public testing::MenuFixture {
  protected:
    // A menu start with the install `hours` ago, and the two seconds to the rating check.
    void StartInstalledAgo(double hours) {
        StoreMoment("INSTALLDATE", -hours);
        StartMenu();
        Advance(2.1f);
    }
    bool Prompted() { return Shown("Canvas/panelRating"); }
};

TEST_F(RatingTest, AsksOnlyFromADayAfterTheFirstStartOnline) {
    StartMenu();
    Advance(3);
    EXPECT_FALSE(Prompted()) << "first start";
    struct Case {
        double hours;
        bool online;
        bool prompt;
    };
    // 24 hours is included, while 23.99 is 36 seconds short, more than the 2.1 seconds the test
    // runs. An install date 30 hours in the future does not prompt. The cases share one store,
    // which works because none of them gives a rating.
    const Case cases[] = {{23.99, true, false}, {24, true, true},  {24, false, false},
                          {500, false, false},  {500, true, true}, {-30, true, false}};
    for (const Case& c : cases) {
        device().reachable = c.online;
        StartInstalledAgo(c.hours);
        EXPECT_EQ(Prompted(), c.prompt) << c.hours << " h, online " << c.online;
    }
}

TEST_F(RatingTest, APromptWaitsTwoSecondsAndClosesWhatIsOpen) {
    StoreMoment("INSTALLDATE", -48);
    StartMenu();
    engine.input().PressBack();
    engine.Frame(0);
    ASSERT_TRUE(Tap("Canvas/topBar/buttonLanguage"));
    // 1.9 s is just before the check and 2.1 s in all is just after it.
    Advance(1.9f);
    EXPECT_FALSE(Prompted());
    Advance(0.2f);
    EXPECT_TRUE(Prompted());
    EXPECT_FALSE(Shown("Canvas/panelLanguages"));
    EXPECT_FALSE(Shown("Canvas/panelConfirmExit"));
    EXPECT_EQ(Text("Canvas/panelRating/Panel/text"), Diccionario::RatingText());
}

TEST_F(RatingTest, AnUnreadableInstallDateNeverPrompts) {
    StartMenu();
    store().WriteString("INSTALLDATE", "long ago");
    StartMenu();
    Advance(3);
    EXPECT_FALSE(Prompted());
}

TEST_F(RatingTest, AnyRatingEndsTheAskingAndOnlyFiveOpensTheStore) {
    for (int stars = 1; stars <= 5; ++stars) {
        // A rating ends the asking for good, so each star count needs a store without one.
        FreshStore();
        StartInstalledAgo(30);
        ASSERT_TRUE(Prompted());
        ASSERT_TRUE(Tap("Canvas/panelRating/Panel/star" + std::to_string(stars)));
        EXPECT_FALSE(Prompted());
        EXPECT_EQ(store().ReadInt("RATESCORE"), stars);
        // 60 hours would be old enough, so the stored score is what holds the prompt back.
        StartInstalledAgo(60);
        EXPECT_FALSE(Prompted()) << "never again after " << stars;
    }
    // The device outlives the replaced stores, so this counts the pages opened over all five
    // rounds, and only five stars added one.
    ASSERT_EQ(device().opened_urls.size(), 1u);
    EXPECT_EQ(device().opened_urls[0], "market://details?id=" + menu().packageId);
}

}  // namespace
}  // namespace fd
