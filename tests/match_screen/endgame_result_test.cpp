/*
 * Checks how a match ends: a side names a character, or the computer names the human's, and the
 * result panel shows the outcome. Naming goes from the resolver button to a tap on a card and then
 * a confirmation, which pays any reward, counts the match and stores the winner in WHOSTARTS. The
 * tests also cover the ways out of naming, and that later calls cannot pay or overwrite a finished
 * match. Coins, match count and starter live in the store, so tests that depend on their earlier
 * values set them first.
 */
#include <gtest/gtest.h>

#include <vector>

#include "endgame_fixture.h"
#include "texts/Diccionario.h"
#include "texts/format_text.h"

namespace fd {
namespace {

// Secret cards 5 (side 1) and 9 (side 2), as StartPlaying picks them.
constexpr int kSide1Card = 5;
// A side wins by naming the other side's card: side 1 has to name 9, and side 2 has to name 5.
constexpr int kSide2Card = 9;

class EndgameResultTest : public testing::EndgameFixture {
  protected:
    // Names the character of card slot `slot` the way a player does: "resolver", a tap on the
    // card, then the confirmation.
    void Name(int slot) {
        // The resolver button has to come first, because a card tap opens the confirmation only
        // while the screen is in naming mode.
        ASSERT_TRUE(Tap("Canvas/panelJuego/resolver"));
        ASSERT_TRUE(Shown("Canvas/panelFichas"));
        Screen().CambiarEstadoFichaInterfaz(std::to_string(slot));
        ASSERT_TRUE(Tap("Canvas/panelConfirmResolver/ventana/confirm"));
    }
    std::string Portrait(int number) { return "chars/default/Materials/" + std::to_string(number); }
    int Coins() { return store().ReadInt("COINS"); }
};

TEST_F(EndgameResultTest, NamingDecidesTheMatchPaysTheSoloRewardAndStoresTheWinner) {
    // `right` says whether the named card was the opponent's secret, while `victory` says whether
    // the screen celebrates. They differ when side 2 names card 3 in a two-player match: the guess
    // is wrong, but side 1 wins and the panel still shows a victory. `coins` is the amount added,
    // and `winner` is the value expected in WHOSTARTS.
    const struct {
        int players, turn, slot;
        bool right, victory, winLogo, rewardShown;
        int coins, winner;
        const char* sound;
        std::string secondTitle;
    } cases[] = {
        {1, 1, kSide2Card, true, true, true, true, 4, 1, "sounds/win", "CPU"},
        {1, 1, 3, false, false, false, true, 2, 2, "sounds/lose", "CPU"},
        // A two-player match always has a winner to show, and no reward.
        {2, 2, 3, false, true, true, false, 0, 1, "sounds/win", "Player "},
        {2, 2, kSide1Card, true, true, true, false, 0, 2, "sounds/win", "Player "},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message()
                     << c.players << " players, side " << c.turn << " names card " << c.slot);
        // The store carries over from case to case, so both counters are reset. From 10 coins, a
        // solo win ends at 14 and a solo loss at 12.
        store().WriteInt("COINS", 10);
        store().WriteInt("GAMES_DONE", 3);
        StartPlaying(c.players, c.turn);
        // Forgets the sounds of the setup, so the single play expected below belongs to the
        // result.
        audio().Clear();
        Name(c.slot);

        EXPECT_TRUE(Shown("Canvas/panelGameResult"));
        EXPECT_FALSE(Shown("Canvas/panelFichas"));
        EXPECT_FALSE(Shown("Canvas/panelConfirmResolver"));
        // The victory title depends on both the guess and the side that made it, so a wrong guess
        // with two players gets a title of its own arguments rather than the losing one.
        EXPECT_EQ(
            Text("Canvas/panelGameResult/title"),
            c.victory ? Diccionario::VictoryTitle(c.right, c.turn) : Diccionario::LoseTitle());
        for (const char* star : {"star1", "star2", "star3"})
            EXPECT_EQ(Shown(std::string("Canvas/panelGameResult/") + star), c.victory) << star;
        EXPECT_EQ(Shown("Canvas/panelGameResult/winLogo"), c.winLogo);
        EXPECT_EQ(Shown("Canvas/panelGameResult/loseLogo"), !c.victory);
        EXPECT_EQ(Shown("Canvas/panelGameResult/confetti"), c.victory);
        EXPECT_EQ(Shown("Canvas/panelGameResult/rewardPanel"), c.rewardShown);
        // The quantity is filled in even when the reward panel is hidden: a two-player match reads
        // "+4" here although no coins are paid.
        EXPECT_EQ(Text("Canvas/panelGameResult/rewardPanel/qty"), c.victory ? "+4" : "+2");
        EXPECT_EQ(Coins(), 10 + c.coins);
        // Each finished match counts, whether won or lost, with one player or two.
        EXPECT_EQ(store().ReadInt("GAMES_DONE"), 4);
        EXPECT_EQ(store().ReadInt("WHOSTARTS"), c.winner);
        EXPECT_EQ(Plays(c.sound), 1);
        // Both secret cards are revealed on their own sides, whoever won.
        EXPECT_EQ(Picture("Canvas/panelGameResult/player1/card"), Portrait(kSide1Card));
        EXPECT_EQ(Picture("Canvas/panelGameResult/player2/card"), Portrait(kSide2Card));
        EXPECT_EQ(Text("Canvas/panelGameResult/player2/title"), c.secondTitle);
    }
}

TEST_F(EndgameResultTest, TheRewardAndTheMatchCountArePaidOnce) {
    StartPlaying(1, 1);
    Name(kSide2Card);
    // These values are taken after the first payment, so any change below would be a second one.
    const int coins = Coins();
    const int games = store().ReadInt("GAMES_DONE");
    // A second confirmation, a late naming by the computer, a stray loss.
    Screen().ConfirmarResolucion();
    Screen().ShowGameResult(true);
    Screen().showYouLose();
    EXPECT_EQ(Coins(), coins);
    EXPECT_EQ(store().ReadInt("GAMES_DONE"), games);
    // The stray loss must not replace the winner either: side 1 stays stored and the victory title
    // stays on screen.
    EXPECT_EQ(store().ReadInt("WHOSTARTS"), 1);
    EXPECT_EQ(Text("Canvas/panelGameResult/title"), Diccionario::VictoryTitle(true, 1));
}

TEST_F(EndgameResultTest, TheComputersNamingShowsTheHumansCharacterThenTheLoss) {
    StartPlaying(1, 2);
    // Stores the human as starter beforehand, so the 2 read below can only come from the
    // computer's naming.
    store().WriteInt("WHOSTARTS", 1);
    Screen().ShowCPUResult();
    // The computer names the human's secret, so the text and the portrait must both belong to side
    // 1's card, number 5.
    const std::string name = Controller().personajePlayer->nombre;
    EXPECT_TRUE(Shown("Canvas/panelCPUResolved"));
    EXPECT_TRUE(Shown("Canvas/panelJuego")) << "shown over whatever was there";
    EXPECT_EQ(Text("Canvas/panelCPUResolved/Panel/solucion"),
              FormatText(Diccionario::CPUResolvesText(), name));
    EXPECT_EQ(Picture("Canvas/panelCPUResolved/Panel/charImage"), Portrait(kSide1Card));
    // The winner is stored as soon as the computer names, while the coins wait for the result
    // panel.
    EXPECT_EQ(store().ReadInt("WHOSTARTS"), 2);
    EXPECT_EQ(Coins(), 0) << "nothing is paid until the loss is shown";

    // Accepting the panel leads on to the ordinary loss, which pays its 2 coins at that moment.
    ASSERT_TRUE(Tap("Canvas/panelCPUResolved/Panel/ok"));
    EXPECT_FALSE(Shown("Canvas/panelCPUResolved"));
    EXPECT_EQ(Text("Canvas/panelGameResult/title"), Diccionario::LoseTitle());
    EXPECT_EQ(Text("Canvas/panelGameResult/rewardPanel/qty"), "+2");
    EXPECT_EQ(Coins(), 2);
}

TEST_F(EndgameResultTest, CancellingAsksAgainAndClosingTheCardsLeavesTheTurnAlone) {
    StartPlaying(1, 1);
    ASSERT_TRUE(Tap("Canvas/panelJuego/resolver"));
    Screen().CambiarEstadoFichaInterfaz("3");
    ASSERT_TRUE(Tap("Canvas/panelConfirmResolver/ventana/cancel"));
    EXPECT_FALSE(Shown("Canvas/panelConfirmResolver"));
    EXPECT_TRUE(Shown("Canvas/panelFichas")) << "still naming";

    // A second candidate after a cancel must replace both the question and the portrait of the
    // first one.
    Screen().CambiarEstadoFichaInterfaz("11");
    const std::string eleven = Text("Canvas/panelFichas/11/name");
    EXPECT_TRUE(Shown("Canvas/panelConfirmResolver"));
    EXPECT_EQ(Text("Canvas/panelConfirmResolver/ventana/question"),
              FormatText(Diccionario::ResolveText(), eleven));
    EXPECT_EQ(Picture("Canvas/panelConfirmResolver/charImage"), Portrait(11));

    ASSERT_TRUE(Tap("Canvas/panelConfirmResolver/ventana/cancel"));
    // Closing the cards while naming costs nothing, unlike closing them after a question, which
    // ends the turn.
    Screen().ChangeVisibilityPanelFichas();
    EXPECT_EQ(Controller().turnoDe, 1);
    EXPECT_FALSE(Controller().IsInvoking("IniciarTurnoCPU"));
    // All 24 cards still count as remaining: the taps on 3 and 11 proposed a name and turned no
    // card down.
    EXPECT_EQ(Controller().restantesPlayer1, 24);
    EXPECT_FALSE(Shown("Canvas/panelGameResult"));
    // With the panel closed, the same call must no longer be taken as a proposal.
    Screen().CambiarEstadoFichaInterfaz("2");
    EXPECT_FALSE(Shown("Canvas/panelConfirmResolver")) << "naming ended with the panel";
}

TEST_F(EndgameResultTest, OnlyNamingShowsTheResolveTitleOnTheCardPanel) {
    // The third case enters naming, closes the cards and opens them for looking. It fails if the
    // naming state outlives the panel it was started for.
    const struct {
        const char* name;
        std::vector<const char*> taps;
        bool naming;
    } cases[] = {
        {"opened by resolver", {"Canvas/panelJuego/resolver"}, true},
        {"opened for looking", {"Canvas/panelJuego/zoomCards"}, false},
        {"looking after naming was given up",
         {"Canvas/panelJuego/resolver", "Canvas/panelFichas/close", "Canvas/panelJuego/zoomCards"},
         false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        StartPlaying(1, 1);
        // The taps are asserted one by one, because each one needs the panel that the previous one
        // left on screen.
        for (const char* tap : c.taps)
            ASSERT_TRUE(Tap(tap)) << tap;
        ASSERT_TRUE(Shown("Canvas/panelFichas"));
        EXPECT_EQ(Shown("Canvas/panelFichas/naming"), c.naming);
        EXPECT_EQ(Shown("Canvas/panelFichas/close/namingIcon"), c.naming);
        if (c.naming) {
            EXPECT_EQ(Text("Canvas/panelFichas/naming/titleBox/title"),
                      Diccionario::TitleResolve());
            EXPECT_EQ(Text("Canvas/panelFichas/naming/adviceBox/advice"),
                      Diccionario::ResolveAdvice());
        }
    }
}

// Calls Resolver directly, so the refusal has to come from the method itself and does not depend
// on the button being hidden.
TEST_F(EndgameResultTest, OnTheComputersTurnResolverOpensNothing) {
    StartPlaying(1, 2);
    Screen().Resolver();
    EXPECT_FALSE(Shown("Canvas/panelFichas"));
}

}  // namespace
}  // namespace fd
