/*
 * Tests the roulette from the number of games that makes it ready, through the turning pointers,
 * to the prize and the new count. A spin draws a pointer every 0.2 s of game time, and stopping it
 * pays the pointer drawn last, held in rndArrow. Tests steer the outcome through the chance
 * ranges, or read rndArrow before stopping and compare the payout with it. Readiness rests on
 * GAMES_DONE in the settings, so the count has to be written before the panel is shown or the spin
 * is started.
 */
#include <map>
#include <set>

#include "effects/rotateAllAxis.h"
#include "menu/gifts_fixture.h"
#include "menu/options.h"
#include "platform/log.h"
#include "texts/Diccionario.h"

namespace fd::testing {
namespace {

using namespace std::chrono_literals;

class GiftsRouletteTest : public GiftsFixture {
  protected:
    // The count goes in first because showing the panel reads it. The default of 5 is the smallest
    // count that is ready.
    void Ready(int games = 5) {
        Settings().WriteInt("GAMES_DONE", games);
        Show();
    }
    // Every draw from 1 to 100 lands on `arrow` alone.
    void AlwaysLand(int arrow) {
        auto& from = gifts().rouletteArrowsChanceFrom;
        auto& to = gifts().rouletteArrowsChanceTo;
        // Draws start at 1, so a range from 0 to 0 never holds one.
        std::fill(from.begin(), from.end(), 0);
        std::fill(to.begin(), to.end(), 0);
        from[static_cast<std::size_t>(arrow)] = 1;
        to[static_cast<std::size_t>(arrow)] = 100;
    }
    std::vector<int> LitArrows() {
        std::vector<int> lit;
        for (std::size_t i = 0; i < gifts().rouletteArrows.size(); ++i) {
            if (gifts().rouletteArrows[i]->active_self())
                lit.push_back(static_cast<int>(i));
        }
        return lit;
    }
    bool Spinning() { return gifts().roulette->object().GetComponent<rotateAllAxis>()->enabled; }
    bool HintShown() { return gifts().tapToStopRoulette->active_self(); }
    // Adds up the stored flags, which is a count only while they are 0 or 1. Tests write zeros
    // first so that just the newly won colours are counted.
    int ColoursOwned() {
        int owned = 0;
        for (int i = 0; i < 14; ++i)
            owned += Settings().ReadInt("BOARD_COLOR_" + std::to_string(i));
        return owned;
    }
};

TEST_F(GiftsRouletteTest, ReadinessFollowsTheFinishedMatches) {
    for (int games : {0, 3, 4, 5, 9}) {
        Ready(games);
        const bool ready = games > 4;
        EXPECT_EQ(gifts().roulette->interactable, ready) << games;
        EXPECT_EQ(gifts().rouletteLabel->text,
                  ready ? Diccionario::RouletteReady() : Diccionario::RouletteReadyIn(5 - games))
            << games;
        // There are five marks, so 9 games light the same five as 5 games do.
        for (int i = 0; i < 5; ++i) {
            EXPECT_EQ(
                gifts().gamesDone[static_cast<std::size_t>(i)]->FindChild("done")->active_self(),
                i < games)
                << games << " games, mark " << i;
        }
        EXPECT_TRUE(LitArrows().empty());
        Hide();
    }
}

TEST_F(GiftsRouletteTest, StoredNonsenseInTheCountShowsABoundedCount) {
    struct Case {
        int stored;
        std::string label;
        int after_one_more;
    };
    // Negative counts are treated as 0, so one more game gives 1. Subtracting -2147483643 from 5
    // would give 2147483648, one more than an int holds, so the count must be bounded before the
    // subtraction. The largest count stays put when a game is added.
    const Case cases[] = {
        {-3, Diccionario::RouletteReadyIn(5), 1},
        {-2147483643, Diccionario::RouletteReadyIn(5), 1},
        {2147483647, Diccionario::RouletteReady(), 2147483647},
    };
    for (const Case& c : cases) {
        Ready(c.stored);
        EXPECT_EQ(gifts().rouletteLabel->text, c.label) << c.stored;
        gifts().AddGame();
        EXPECT_EQ(Settings().ReadInt("GAMES_DONE"), c.after_one_more) << c.stored;
        Hide();
    }
}

TEST_F(GiftsRouletteTest, OneMoreGameAtFourMakesItReady) {
    Ready(4);
    gifts().StartOrStopRoulette();  // not ready: refused
    EXPECT_FALSE(Field("rouletteRunning"));
    gifts().AddGame();
    EXPECT_EQ(Settings().ReadInt("GAMES_DONE"), 5);
    EXPECT_TRUE(gifts().roulette->interactable);
    EXPECT_EQ(gifts().rouletteLabel->text, Diccionario::RouletteReady());
}

TEST_F(GiftsRouletteTest, TurningLightsOnePointerPerStepWithADarkGap) {
    Ready();
    ASSERT_TRUE(gifts().roulette->Click());
    EXPECT_TRUE(HintShown());
    EXPECT_TRUE(Spinning());
    EXPECT_TRUE(gifts().roulette->interactable);
    // Steps of 0.2 s: lit from 0.2 to 0.35, dark to 0.4, lit again from 0.4.
    const std::pair<float, std::size_t> samples[] = {
        {0.1f, 0}, {0.25f, 1}, {0.37f, 0}, {0.45f, 1}, {0.57f, 0}};
    // Sample times are measured from one start, so the rounding of one run to whole frames does
    // not add to the next.
    const double start = engine.clock().time();
    for (auto [at, lit] : samples) {
        RunUntil(start, at);
        EXPECT_EQ(LitArrows().size(), lit) << "at " << at;
    }
    // By 0.57 s the steps at 0.2 s and 0.4 s have ticked and the one at 0.6 s has not.
    EXPECT_EQ(Plays("sounds/roulette_tick"), 2);
}

TEST_F(GiftsRouletteTest, StoppingPaysOnePrizeAndStartsCountingAgain) {
    // With 9 games the count also drops to 0; the four beyond the needed five are not carried
    // over.
    for (int games : {5, 9}) {
        Ready(games);
        gifts().StartOrStopRoulette();
        Run(1);
        // Read before the click, as this is the pointer the click has to pay for.
        const int arrow = Field("rndArrow");
        const int before = Coins();
        // Forgets the ticks of the first second, so a later tick can only come from a routine that
        // outlived the stop.
        audio().Clear();
        ASSERT_TRUE(gifts().roulette->Click());
        EXPECT_EQ(Settings().ReadInt("GAMES_DONE"), 0);
        EXPECT_FALSE(Field("rouletteRunning"));
        EXPECT_FALSE(HintShown());
        EXPECT_FALSE(Spinning());
        EXPECT_TRUE(LitArrows().empty());
        EXPECT_FALSE(gifts().roulette->interactable);
        EXPECT_EQ(gifts().rouletteLabel->text, Diccionario::RouletteReadyIn(5));
        EXPECT_TRUE(gifts().panelLootDetail->active_self());
        EXPECT_EQ(Plays("sounds/roulette_stop"), 1);
        // Indexed by pointer. The zeros are the prizes without coins: 2 resets the chest, 4 and 5
        // give a colour.
        const int coins[] = {5, 5, 0, 30, 0, 0, 15, 10};
        EXPECT_EQ(Coins() - before, coins[arrow]) << "pointer " << arrow;
        Run(1);
        EXPECT_EQ(Plays("sounds/roulette_tick"), 0);  // the turning routine has ended
        Hide();
    }
}

TEST_F(GiftsRouletteTest, EachPointerPaysItsPrize) {
    struct Case {
        int arrow;
        int coins;
        std::string text;
        int colours;  // colours newly owned
    };
    const Case cases[] = {
        {0, 5, "x5!", 0},
        {1, 5, "x5!", 0},
        {2, 0, Diccionario::ChestReseted(), 0},
        {3, 30, "x30!", 0},
        {4, 0, Diccionario::NewColorAvailable(), 1},
        {5, 0, Diccionario::NewColorAvailable(), 1},
        {6, 15, "x15!", 0},
        {7, 10, "x10!", 0},
    };
    for (const Case& c : cases) {
        for (int i = 0; i < 14; ++i)
            Settings().WriteInt("BOARD_COLOR_" + std::to_string(i), 0);
        Ready();
        // Opening the chest starts its wait, so a chest on offer after the spin can only come from
        // pointer 2.
        gifts().resetChest();
        gifts().LootChest();  // the chest was opened just now
        // Taken after the chest has paid, which keeps its coins out of the difference.
        const int before = Coins();
        AlwaysLand(c.arrow);
        gifts().StartOrStopRoulette();
        // Long enough to pass the first draw at 0.2 s; a stop before it would pay pointer 0
        // whatever the ranges say.
        Run(0.3f);
        gifts().StartOrStopRoulette();
        EXPECT_EQ(Coins() - before, c.coins) << "pointer " << c.arrow;
        EXPECT_EQ(gifts().lootDetailDesc->text, c.text) << "pointer " << c.arrow;
        EXPECT_EQ(gifts().rewardDetailImg->sprite,
                  gifts().rouletteLoots[static_cast<std::size_t>(c.arrow)]);
        EXPECT_EQ(ChestOffered(), c.arrow == 2) << "pointer " << c.arrow;
        EXPECT_EQ(ColoursOwned(), c.colours) << "pointer " << c.arrow;
        if (c.colours == 0) {
            EXPECT_EQ(gifts().rewardDetailImg->color, Color(1, 1, 1, 1));
        }
        Hide();
    }
}

TEST_F(GiftsRouletteTest, ColourPrizeOwnsTheColourItShows) {
    std::set<int> drawn;
    // With 14 colours drawn evenly, a given colour is missing after 100 spins in fewer than one
    // run in a thousand.
    for (int spin = 0; spin < 100; ++spin) {
        for (int i = 0; i < 14; ++i)
            Settings().WriteInt("BOARD_COLOR_" + std::to_string(i), 0);
        Ready();
        AlwaysLand(4);
        gifts().StartOrStopRoulette();
        Run(0.3f);
        gifts().StartOrStopRoulette();
        // Exactly one owned colour is needed here, since the search loop below ends only when it
        // finds one.
        ASSERT_EQ(ColoursOwned(), 1);
        int colour = 0;
        while (Settings().ReadInt("BOARD_COLOR_" + std::to_string(colour)) == 0)
            ++colour;
        EXPECT_EQ(gifts().rewardDetailImg->color, options::BoardColors(colour));
        drawn.insert(colour);
        Hide();
    }
    EXPECT_EQ(drawn.size(), 14u);  // every palette colour can be won
}

TEST_F(GiftsRouletteTest, StoppingBeforeTheFirstDrawPaysPointerZero) {
    Ready();
    gifts().StartOrStopRoulette();
    // The first draw comes at 0.2 s, so rndArrow still has its initial 0 and the prize is that
    // pointer's 5 coins.
    Run(0.1f);
    gifts().StartOrStopRoulette();
    EXPECT_EQ(Coins(), 5);
    EXPECT_EQ(gifts().lootDetailDesc->text, "x5!");
}

// Both ends of a range belong to it: a draw of 50 lights pointer 0, 51 and 100 pointer 1.
TEST_F(GiftsRouletteTest, ADrawAtEitherEndOfARangeLightsItsPointer) {
    Ready();
    // The two ranges meet without a gap: if either end were left out, a draw of 50 or 51 would
    // match neither and be logged.
    gifts().rouletteArrowsChanceFrom = {1, 51, 0, 0, 0, 0, 0, 0};
    gifts().rouletteArrowsChanceTo = {50, 100, 0, 0, 0, 0, 0, 0};
    LogCapture log;
    gifts().StartOrStopRoulette();
    Run(200);  // a thousand draws: each end comes up about ten times
    EXPECT_FALSE(log.Contains("no pointer")) << "a draw at an end fell through";
    gifts().StartOrStopRoulette();
}

TEST_F(GiftsRouletteTest, PointerChoiceFollowsTheRanges) {
    struct Case {
        const char* what;
        std::vector<int> from, to;
        std::set<int> may_light;
    };
    // In the overlap case both pointers hold every draw, yet only index 0 may light. With no
    // usable range nothing lights and the log has to say so.
    const Case cases[] = {
        {"overlap goes to the lower index",
         {1, 1, 0, 0, 0, 0, 0, 0},
         {100, 100, 0, 0, 0, 0, 0, 0},
         {0}},
        {"one range", {0, 0, 0, 0, 0, 0, 1, 0}, {0, 0, 0, 0, 0, 0, 100, 0}, {6}},
        {"no range holds any draw", {0, 0, 0, 0, 0, 0, 0, 0}, {0, 0, 0, 0, 0, 0, 0, 0}, {}},
    };
    for (const Case& c : cases) {
        Ready();
        gifts().rouletteArrowsChanceFrom = c.from;
        gifts().rouletteArrowsChanceTo = c.to;
        LogCapture log;
        gifts().StartOrStopRoulette();
        std::set<int> lit;
        // Looks about every 0.02 s for roughly a second. That is much shorter than the 0.15 s a
        // pointer stays lit, so no lit phase is missed.
        for (int step = 0; step < 50; ++step) {
            Run(0.02f);
            for (int arrow : LitArrows())
                lit.insert(arrow);
        }
        EXPECT_EQ(lit, c.may_light) << c.what;
        EXPECT_EQ(log.Contains("no pointer"), c.may_light.empty()) << c.what;
        gifts().StartOrStopRoulette();
        Hide();
    }
}

TEST_F(GiftsRouletteTest, DrawsFollowTheScenesChances) {
    Ready();
    const auto from = gifts().rouletteArrowsChanceFrom;
    const auto to = gifts().rouletteArrowsChanceTo;
    gifts().StartOrStopRoulette();
    // Offsets the readings from the draws: they fall at about 0.3 s, 0.5 s and so on, between the
    // draws at 0.2 s, 0.4 s and 0.6 s, so each draw is counted once.
    Run(0.1f);
    std::map<int, int> landed;
    const int steps = 2000;
    for (int step = 0; step < steps; ++step) {
        engine.RunFor(0.2f, 0.05f);  // from one lit phase to the next
        ++landed[static_cast<int>(Field("rndArrow"))];
    }
    for (std::size_t i = 0; i < from.size(); ++i) {
        // Both ends belong to the range, hence the added 1: a range from 1 to 50 has a share of
        // 0.5. Over 2000 draws the chance spread of a share is at most about 0.011, well inside
        // the margin.
        const double share = (to[i] - from[i] + 1) / 100.0;
        EXPECT_NEAR(landed[static_cast<int>(i)] / double(steps), share, 0.03) << "pointer " << i;
    }
}

TEST_F(GiftsRouletteTest, HidingWhileTurningKeepsTheSpinForTheNextTap) {
    Ready();
    gifts().StartOrStopRoulette();
    Run(0.5f);
    Hide();
    audio().Clear();
    Run(1);
    EXPECT_EQ(Plays("sounds/roulette_tick"), 0);
    EXPECT_TRUE(Field("rouletteRunning"));
    // Games are used up by stopping, not by starting, so a hidden spin has cost nothing yet.
    EXPECT_EQ(Settings().ReadInt("GAMES_DONE"), 5);
    const int arrow = Field("rndArrow");

    Show();
    Run(1);
    // Showing the panel brings back the hint and the rotation but not the pointer routine, so
    // rndArrow keeps the value read above and the next tap pays it.
    EXPECT_TRUE(LitArrows().empty());
    EXPECT_TRUE(HintShown());
    EXPECT_TRUE(Spinning());
    EXPECT_EQ(Plays("sounds/roulette_tick"), 0);
    ASSERT_TRUE(gifts().roulette->Click());
    const int coins[] = {5, 5, 0, 30, 0, 0, 15, 10};
    EXPECT_EQ(Coins(), coins[arrow]);
    EXPECT_EQ(Settings().ReadInt("GAMES_DONE"), 0);
}

TEST_F(GiftsRouletteTest, RestartingAtOnceRunsOneTurningRoutine) {
    Ready(10);
    gifts().StartOrStopRoulette();
    Run(0.25f);
    gifts().StartOrStopRoulette();
    // Stopping set the count to 0, so it is filled again to let the next start through in the same
    // frame.
    Settings().WriteInt("GAMES_DONE", 5);
    gifts().StartOrStopRoulette();
    audio().Clear();
    // Steps at 0.2 s to 1.8 s make nine ticks. If the stopped routine were still alive beside the
    // new one, there would be about twice as many.
    Run(1.9f);
    EXPECT_EQ(Plays("sounds/roulette_tick"), 9);  // one tick per 0.2 s step, not two
}

}  // namespace
}  // namespace fd::testing
