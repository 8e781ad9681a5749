/*
 * Checks the gifts panel as the scene builder delivers it: references, initial visibility, draw
 * ranges and button connections. A last test runs a controller with nothing connected to show that
 * its operations log and continue. The panel starts hidden, so tests about its structure can look
 * at it without showing it first.
 */
#include "effects/rotateAllAxis.h"
#include "menu/gifts_fixture.h"
#include "platform/log.h"

namespace fd::testing {
namespace {

using GiftsPanelTest = GiftsFixture;

TEST_F(GiftsPanelTest, BuilderWiresTheControllerToThePanel) {
    giftsController& g = gifts();
    EXPECT_NE(g.roulette, nullptr);
    EXPECT_NE(g.chest, nullptr);
    EXPECT_NE(g.chestCountdown, nullptr);
    EXPECT_NE(g.chestRadial, nullptr);
    EXPECT_NE(g.panelLootDetail, nullptr);
    EXPECT_NE(g.rouletteLabel, nullptr);
    EXPECT_NE(g.tapToStopRoulette, nullptr);
    EXPECT_NE(g.lootDetailDesc, nullptr);
    EXPECT_NE(g.rewardDetailImg, nullptr);
    EXPECT_EQ(g.soundChestOpen->path, "sounds/chest");
    EXPECT_EQ(g.soundRouletteTick->path, "sounds/roulette_tick");
    EXPECT_EQ(g.soundRouletteFinish->path, "sounds/roulette_stop");
    EXPECT_FALSE(g.panelLootDetail->active_self());
    EXPECT_FALSE(g.tapToStopRoulette->active_self());
    // The wheel's rotation component stays disabled until a spin starts.
    EXPECT_FALSE(g.roulette->object().GetComponent<rotateAllAxis>()->enabled);

    // The counts are asserted before the loops, which would otherwise pass on empty lists.
    ASSERT_EQ(g.rouletteArrows.size(), 8u);
    EXPECT_EQ(g.rouletteLoots.size(), 8u);
    for (const auto& picture : g.rouletteLoots)
        EXPECT_NE(picture, nullptr);
    ASSERT_EQ(g.gamesDone.size(), 5u);
    for (SceneObject* mark : g.gamesDone)
        EXPECT_NE(mark->FindChild("done"), nullptr);
}

TEST_F(GiftsPanelTest, ChancesSendEveryDrawToExactlyOnePointer) {
    const auto& from = gifts().rouletteArrowsChanceFrom;
    const auto& to = gifts().rouletteArrowsChanceTo;
    ASSERT_EQ(from.size(), gifts().rouletteArrows.size());
    ASSERT_EQ(to.size(), from.size());
    // A gap between ranges would leave a draw without a pointer, and an overlap would give the
    // shared draws to the lower index. Both ends count, so neighbouring ranges must not share a
    // number.
    for (int draw = 1; draw <= 100; ++draw) {
        int holders = 0;
        for (std::size_t i = 0; i < from.size(); ++i)
            holders += from[i] <= draw && draw <= to[i];
        EXPECT_EQ(holders, 1) << "draw " << draw;
    }
}

TEST_F(GiftsPanelTest, ButtonsReachTheControllerAndClosing) {
    Show();
    ASSERT_TRUE(Child("window/chest").GetComponent<Button>()->Click());
    EXPECT_GT(Coins(), 0);
    ASSERT_TRUE(Child("panelLootDetail/card/close").GetComponent<Button>()->Click());
    EXPECT_FALSE(gifts().panelLootDetail->active_self());

    Settings().WriteInt("GAMES_DONE", 5);
    // The panel was shown before the count was written, so the button stays disabled until this
    // refresh.
    gifts().RefreshRouletteStatus();
    ASSERT_TRUE(Child("window/roulette").GetComponent<Button>()->Click());
    EXPECT_TRUE(Field("rouletteRunning"));

    // Without a menu in the scene, closing hides the panel itself.
    ASSERT_TRUE(Child("window/close").GetComponent<Button>()->Click());
    EXPECT_FALSE(panel().active_self());
}

TEST_F(GiftsPanelTest, UnwiredControllerLogsAndCarriesOn) {
    SceneObject& bare = scene().CreateObject("bare");
    auto& g = bare.AddComponent<giftsController>();
    LogCapture log;
    engine.Frame(0);  // shown: the showing steps run without any widget
    Settings().WriteInt("GAMES_DONE", 7);
    // The names are called in order on stored state: AddGame raises the 7 games to 8, the first
    // StartOrStopRoulette starts a spin, and the second stops it and sets the count to 0.
    for (const char* operation :
         {"RefreshChestStatus", "resetChest", "LootChest", "HideLootDetail", "AddGame",
          "RefreshRouletteStatus", "StartOrStopRoulette", "StartOrStopRoulette", "LootRoulette"}) {
        g.Call(operation);
        Run(0.5f);
    }
    EXPECT_TRUE(log.Contains("giftsController: chest is not set"));
    EXPECT_TRUE(log.Contains("giftsController: roulette is not set"));
    EXPECT_EQ(Settings().ReadInt("GAMES_DONE"), 0);  // the spin still ran and paid
}

}  // namespace
}  // namespace fd::testing
