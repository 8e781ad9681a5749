/*
 * Exercises choosing and buying colours and boards on the set-up page. Browsing stores a choice at
 * once, even when it is not owned; a lock then covers it and the start button stays disabled until
 * every choice is owned. Buying compares the stored balance with the price, 20 for a colour and
 * 100 for a board, and on success takes the coins, writes the ownership key and redraws. Tests
 * write the store first and then open the page, because a menu start loads the choices from it.
 */
#include <gtest/gtest.h>

#include "menu/menu_fixture.h"
#include "platform/ui/button.h"
#include "platform/ui/raw_image.h"

namespace fd {
namespace {

class ShopTest : public testing::MenuFixture {
  protected:
    // Opens the set-up page, as the one-player button does.
    menuControl& OpenSetUp() {
        menuControl& m = StartMenu();
        EXPECT_TRUE(Tap("Canvas/column/onePlayer"));
        return m;
    }
    bool CanStart() { return At("Canvas/panelConfig/start").GetComponent<Button>()->interactable; }
    // The lock of a board lies over its previews, that of a player over the colour swatch; `row`
    // is "player1", "player2" or "board".
    bool Locked(const std::string& row) {
        const std::string lock = row == "board" ? "/previews/locked" : "/swatch/locked";
        return Shown("Canvas/panelConfig/" + row + lock);
    }
    std::string Preview(int n) {
        auto* raw = At("Canvas/panelConfig/board/previews/preview" + std::to_string(n) + "/picture")
                        .GetComponent<RawImage>();
        // A picture without a material gives an empty path, which fails the callers' prefix checks
        // without following a null pointer.
        return raw->material ? raw->material->path : "";
    }
};

TEST_F(ShopTest, BrowsingWrapsToTheOtherEnd) {
    struct Case {
        const char* key;
        int from, step, to;
    };
    // Passing an end goes to the opposite end and not round by the remainder: 13 + 2 gives 0, not
    // 1, and 0 - 1 gives 13, or 2 for boards. The last case would overflow an int if 3 and the
    // step were simply added, and it must still give 0.
    const Case cases[] = {{"P1C", 13, 1, 0},  {"P1C", 0, -1, 13},       {"P1C", 13, 2, 0},
                          {"P1C", 12, 2, 0},  {"P1C", 5, 1, 6},         {"P2C", 13, 1, 0},
                          {"P2C", 0, -1, 13}, {"BOARD", 2, 1, 0},       {"BOARD", 0, -1, 2},
                          {"BOARD", 1, 1, 2}, {"P1C", 3, 2147483647, 0}};
    for (const Case& c : cases) {
        store().WriteInt(c.key, c.from);
        menuControl& menu = StartMenu();
        const std::string key = c.key;
        if (key == "P1C")
            menu.Player1ChangeColor(c.step);
        else if (key == "P2C")
            menu.Player2ChangeColor(c.step);
        else
            menu.ChangeBoard(c.step);
        EXPECT_EQ(store().ReadInt(c.key), c.to) << key << " " << c.from << " + " << c.step;
    }
}

TEST_F(ShopTest, FreshInstallCanStartWithBlueRedAndTheFirstBoard) {
    OpenSetUp();
    EXPECT_FALSE(Locked("player1"));
    EXPECT_FALSE(Locked("player2"));
    EXPECT_FALSE(Locked("board"));
    EXPECT_TRUE(CanStart());
    // rfind with position 0 can match only at the start, so a result of 0 means that the path
    // begins with the prefix.
    for (int n = 1; n <= 4; ++n)
        EXPECT_EQ(Preview(n).rfind("chars/default/Materials/", 0), 0u) << Preview(n);
}

TEST_F(ShopTest, AnyLockedChoiceDisablesTheStartButton) {
    OpenSetUp();
    // Two taps go from colour 0 over 1 to 2. Colours 0 and 1 are owned from the start, so 2 is the
    // first locked one.
    ASSERT_TRUE(Tap("Canvas/panelConfig/player1/next"));
    ASSERT_TRUE(Tap("Canvas/panelConfig/player1/next"));
    EXPECT_EQ(store().ReadInt("P1C"), 2) << "stored although it is not owned";
    EXPECT_TRUE(Locked("player1"));
    EXPECT_FALSE(CanStart());
    // Back on colour 1, which is also player 2's starting colour.
    ASSERT_TRUE(Tap("Canvas/panelConfig/player1/prev"));
    EXPECT_FALSE(Locked("player1"));
    EXPECT_TRUE(CanStart()) << "both players on red is allowed";
    ASSERT_TRUE(Tap("Canvas/panelConfig/board/next"));
    EXPECT_TRUE(Locked("board"));
    EXPECT_FALSE(CanStart());
    EXPECT_EQ(Preview(1).rfind("chars/1/Materials/", 0), 0u);
    ASSERT_TRUE(Tap("Canvas/panelConfig/board/prev"));
    EXPECT_TRUE(CanStart());
}

TEST_F(ShopTest, AColourCostsItsPriceOnlyWhenTheBalanceCoversIt) {
    struct Case {
        int coins;
        bool bought;
        int left;
    };
    // The price is 20: a balance of 20 is just enough and leaves 0, 19 is refused and stays 19,
    // and 57 leaves 37.
    for (const Case c : {Case{20, true, 0}, Case{19, false, 19}, Case{57, true, 37}}) {
        store().WriteInt("P2C", 9);
        // Takes the colour away again, since the round before may have bought it in the same
        // store.
        store().WriteInt("BOARD_COLOR_9", 0);
        store().WriteInt("COINS", c.coins);
        OpenSetUp();
        // Opening the page plays sounds of its own. Clearing them here leaves those of the
        // purchase: one buy sound and two clicks, or nothing when it is refused.
        audio().Clear();
        ASSERT_TRUE(Tap("Canvas/panelConfig/player2/swatch/locked/buy"));
        EXPECT_EQ(store().ReadInt("COINS"), c.left) << c.coins;
        EXPECT_EQ(store().ReadInt("BOARD_COLOR_9"), c.bought ? 1 : 0) << c.coins;
        EXPECT_EQ(Locked("player2"), !c.bought) << c.coins;
        EXPECT_EQ(CanStart(), c.bought) << c.coins;
        EXPECT_EQ(Plays("sounds/buy"), c.bought ? 1 : 0) << c.coins;
        EXPECT_EQ(Plays("sounds/click"), c.bought ? 2 : 0) << "both swatches redrawn";
    }
}

TEST_F(ShopTest, BuyingOverATextLockKeyOrATextBalanceWorks) {
    store().WriteInt("P2C", 9);
    // A text under the ownership key counts as not owned, and the purchase must replace it with
    // the number 1. The balance falls from 25 to 5.
    store().WriteString("BOARD_COLOR_9", "locked");
    store().WriteInt("COINS", 25);
    OpenSetUp();
    EXPECT_TRUE(Locked("player2"));
    ASSERT_TRUE(Tap("Canvas/panelConfig/player2/swatch/locked/buy"));
    EXPECT_EQ(store().ReadInt("BOARD_COLOR_9"), 1);
    EXPECT_EQ(store().ReadInt("COINS"), 5);
    EXPECT_FALSE(Locked("player2"));
    EXPECT_TRUE(CanStart());

    store().WriteString("COINS", "100");  // a text is no balance: nothing to spend
    store().WriteInt("BOARD_COLOR_9", 0);
    OpenSetUp();
    ASSERT_TRUE(Tap("Canvas/panelConfig/player2/swatch/locked/buy"));
    EXPECT_TRUE(Locked("player2"));
}

TEST_F(ShopTest, ABoardBoughtStaysOwned) {
    store().WriteInt("COINS", 100);
    OpenSetUp();
    ASSERT_TRUE(Tap("Canvas/panelConfig/board/next"));
    ASSERT_TRUE(Tap("Canvas/panelConfig/board/previews/locked/buy"));
    EXPECT_EQ(store().ReadInt("COINS"), 0);
    EXPECT_EQ(store().ReadInt("BOARD_1"), 1);
    EXPECT_FALSE(Locked("board"));
    // Starts the menu anew, so the choice and its ownership must come from the store and not from
    // the component that made the purchase.
    OpenSetUp();
    EXPECT_EQ(store().ReadInt("BOARD"), 1);
    EXPECT_FALSE(Locked("board"));
    EXPECT_TRUE(CanStart());
}

TEST_F(ShopTest, TooFewCoinsForABoardChangeNothing) {
    store().WriteInt("COINS", 99);
    OpenSetUp();
    // One step back from board 0 wraps to board 2, which is locked. With 99 coins the purchase is
    // one short of the price.
    ASSERT_TRUE(Tap("Canvas/panelConfig/board/prev"));
    audio().Clear();
    ASSERT_TRUE(Tap("Canvas/panelConfig/board/previews/locked/buy"));
    EXPECT_EQ(store().ReadInt("COINS"), 99);
    // A refused purchase must not even create the ownership key; reading 0 would not show the
    // difference.
    EXPECT_FALSE(store().Contains("BOARD_2"));
    EXPECT_TRUE(audio().events().empty());
}

TEST_F(ShopTest, OwnedChoicesOfferNoBuyButton) {
    store().WriteInt("COINS", 500);
    OpenSetUp();
    // The button exists, or Tap would record a failure of its own. The false comes from Click,
    // which does not run while the choice is owned, however many coins there are.
    EXPECT_FALSE(Tap("Canvas/panelConfig/player1/swatch/locked/buy"));
    EXPECT_FALSE(Tap("Canvas/panelConfig/board/previews/locked/buy"));
    EXPECT_EQ(store().ReadInt("COINS"), 500);
}

TEST_F(ShopTest, AColourOutsideThePaletteCannotBeBought) {
    store().WriteInt("COINS", 100);
    menuControl& menu = StartMenu();
    // Calls BuyColor directly, because browsing never leaves the range 0 to 13. The balance of 100
    // would pay for a colour, so the index alone must stop the purchase.
    for (int index : {-1, 14, 99})
        menu.BuyColor(index);
    EXPECT_EQ(store().ReadInt("COINS"), 100);
    EXPECT_FALSE(store().Contains("BOARD_COLOR_14"));
}

}  // namespace
}  // namespace fd
