/*
 * Tests character selection, from the first tap on a card to the step after the last confirmation.
 * A tap records the pick and colours its frame, and the confirmation fixes the secret card; then
 * the computer draws its own card or the second player chooses on the same panel. The stored
 * starter decides what follows: 0 leads to the coin toss, another value goes straight to the seat.
 * The computer's draw is random, so some tests seed the engine's generator and predict the numbers
 * with a second generator given the same seed.
 */
#include <gtest/gtest.h>

#include <set>

#include "endgame_fixture.h"
#include "texts/Diccionario.h"
#include "texts/format_text.h"

namespace fd {
namespace {

// Frame tints for a card that is not picked and for the picked one, written as 0 to 255 channels
// scaled to the 0 to 1 range; 120 becomes about 0.47.
constexpr Color kGrey{120 / 255.0f, 120 / 255.0f, 120 / 255.0f, 1};
constexpr Color kRed{225 / 255.0f, 25 / 255.0f, 25 / 255.0f, 1};

class EndgameSelectionTest : public testing::EndgameFixture {
  protected:
    Color Frame(int slot) {
        return At("Canvas/panelElegirFicha/" + std::to_string(slot)).GetComponent<Image>()->color;
    }
    // Checks all 24 frames, so a tint left over from an earlier tap is found. Passing 0 matches no
    // slot and therefore means that nothing is picked.
    void ExpectOnlyPicked(int picked) {
        for (int slot = 1; slot <= 24; ++slot)
            EXPECT_EQ(Frame(slot), slot == picked ? kRed : kGrey) << "slot " << slot;
    }
};

TEST_F(EndgameSelectionTest, OnePlayerTheLastTapCountsAndTheComputerDrawsItsOwn) {
    // The last argument chooses board 2, which is why the card pictures below come from chars/2.
    StartMatch(1, 0, 2);
    ReachSelection();
    ASSERT_TRUE(Shown("Canvas/panelElegirFicha"));
    EXPECT_EQ(Text("Canvas/panelElegirFicha/desc"),
              FormatText(Diccionario::ChooseCharacterDesc(), 1));
    EXPECT_FALSE(Shown("Canvas/panelElegirFicha/close")) << "nothing to confirm before a tap";

    ASSERT_TRUE(Tap("Canvas/panelElegirFicha/7"));
    // A second tap replaces the first: slot 7 must return to grey and 12 alone turns red.
    ASSERT_TRUE(Tap("Canvas/panelElegirFicha/12"));
    ExpectOnlyPicked(12);
    ASSERT_TRUE(Tap("Canvas/panelElegirFicha/close"));

    ControlPartida& c = Controller();
    EXPECT_EQ(c.player1CharId, 12);
    // Compares addresses, since the secret must be the very card on side 1's board; the computer's
    // must likewise lie on side 2's.
    EXPECT_EQ(c.personajePlayer, &Card(c.tableroJugador, 12));
    EXPECT_EQ(TablePicture(c.fichaJugador), "chars/2/Materials/12");
    // The draw is random, so only its range and its difference from the human's card are checked.
    EXPECT_GE(c.player2CharId, 1);
    EXPECT_LE(c.player2CharId, 24);
    EXPECT_NE(c.player2CharId, 12);
    EXPECT_EQ(c.personajePlayer2, &Card(c.tableroJugador2, c.player2CharId));
    EXPECT_EQ(TablePicture(c.fichaJugador2),
              "chars/2/Materials/" + std::to_string(c.player2CharId));
    EXPECT_FALSE(Shown("Canvas/panelElegirFicha/close"));
    // Entered from the menu: the coin toss comes next, and it hides the selection.
    EXPECT_TRUE(Shown("Canvas/panelCoin"));
    EXPECT_FALSE(Shown("Canvas/panelElegirFicha"));
}

TEST_F(EndgameSelectionTest, TwoPlayersTheSecondSideChoosesOnAFreshPanel) {
    StartMatch(2, 0);
    ReachSelection();
    ASSERT_TRUE(Tap("Canvas/panelElegirFicha/3"));
    ASSERT_TRUE(Tap("Canvas/panelElegirFicha/close"));

    // Side 1's confirmation keeps the panel open, now addressed to side 2 and with no frame
    // marked.
    EXPECT_TRUE(Shown("Canvas/panelElegirFicha"));
    EXPECT_EQ(Text("Canvas/panelElegirFicha/desc"),
              FormatText(Diccionario::ChooseCharacterDesc(), 2));
    ExpectOnlyPicked(0);
    ASSERT_TRUE(Tap("Canvas/panelElegirFicha/20"));
    EXPECT_EQ(Controller().player1CharId, 3) << "side 2's taps leave side 1's pick alone";
    EXPECT_EQ(Controller().player2CharId, 20);
    ASSERT_TRUE(Tap("Canvas/panelElegirFicha/close"));
    EXPECT_EQ(Controller().personajePlayer2, &Card(Controller().tableroJugador2, 20));
    EXPECT_TRUE(Shown("Canvas/panelCoin"));
}

TEST_F(EndgameSelectionTest, AReplayAnnouncesThePreviousWinnerAndSkipsTheCoinToss) {
    // Any starter other than 0 counts as a replay. Only 1 and 2 name a side, so 7 skips the toss
    // but has nobody to announce.
    const struct {
        int players, whoStarts;
        std::string banner;
    } cases[] = {
        {1, 1, Diccionario::Replay1P_Player()},
        {1, 2, Diccionario::Replay1P_CPU()},
        {2, 2, FormatText(Diccionario::Replay2P(), 2)},
        {1, 7, ""},  // an odd stored starter: no banner, still no coin toss
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.players << " players, starter " << c.whoStarts);
        StartMatch(c.players, c.whoStarts);
        ReachSelection();
        // For the case without a banner the text must stay as it was, so it is kept here for
        // comparison.
        const std::string before = Banner();
        // Side 1 picks card 5 and side 2 card 6; with one player the loop runs once and the
        // computer draws for itself.
        for (int side = 1; side <= c.players; ++side) {
            ASSERT_TRUE(Tap("Canvas/panelElegirFicha/" + std::to_string(side + 4)));
            ASSERT_TRUE(Tap("Canvas/panelElegirFicha/close"));
        }
        EXPECT_EQ(Banner(), c.banner.empty() ? before : c.banner);
        EXPECT_FALSE(Shown("Canvas/panelElegirFicha"));
        EXPECT_FALSE(Shown("Canvas/panelCoin"));
        EXPECT_TRUE(Controller().IsInvoking("UbicarJugador")) << "the camera goes to the seat";
    }
}

// The draws of Range(1, 24) that follow `seed`, as the computer would make them.
std::array<int, 4> DrawsAfter(std::uint64_t seed) {
    // Uses the same generator type and range as the computer's draw, so an equal seed gives the
    // same numbers in the same order.
    RandomSource random(seed);
    std::array<int, 4> draws{};
    for (int& draw : draws)
        draw = random.Range(1, 24);
    return draws;
}

// The first seed whose first `same` draws are equal and, if fewer than four, whose next differs.
std::uint64_t SeedWithRepeats(int same) {
    // Tries seeds in order until one fits. Three equal draws turn up in roughly one seed out of
    // 576 and four in one out of 13824, so the search stays short.
    for (std::uint64_t seed = 1;; ++seed) {
        const std::array<int, 4> d = DrawsAfter(seed);
        int run = 1;
        // Counts how many draws from the start equal the first: 7, 7, 7, 2 gives 3 and 7, 7, 7, 7
        // gives 4. The bound stops the index at the end of the array.
        while (run < 4 && d[static_cast<std::size_t>(run)] == d[0])
            ++run;
        if (run == same)
            return seed;
    }
}

TEST_F(EndgameSelectionTest, TheComputerDrawsAgainAtMostThreeTimesWhenItDrawsTheHumans) {
    // Four equal draws keep the human's character; three equal then another take the fourth.
    for (int same : {4, 3}) {
        SCOPED_TRACE(::testing::Message() << same << " equal draws");
        StartMatch(1, 0);
        const std::uint64_t seed = SeedWithRepeats(same);
        const std::array<int, 4> draws = DrawsAfter(seed);
        // The human takes the very number the computer will draw first, which forces it to draw
        // again.
        Screen().PlayerEligeFicha(std::to_string(draws[0]));
        // Seeded directly before the confirmation, so that no other use of the generator can shift
        // the sequence.
        engine.random().Seed(seed);
        Screen().PlayerConfirmaFicha();
        // One draw and three repeats use up the four numbers. If all are equal the computer keeps
        // the human's character, otherwise it takes the fourth.
        EXPECT_EQ(Controller().player2CharId, same == 4 ? draws[0] : draws[3]);
    }
}

TEST_F(EndgameSelectionTest, EveryCardCanBeTheComputersCharacter) {
    StartMatch(1, 0);
    ControlPartida& c = Controller();
    std::set<int> drawn;
    // With 23 other cards, 400 draws leave a chance of about 2 in 100 million that a given card
    // never comes up.
    for (int match = 0; match < 400; ++match) {
        // A confirmed choice is final, so both secrets are cleared to let the same match choose
        // again.
        c.personajePlayer = nullptr;
        c.personajePlayer2 = nullptr;
        Screen().PlayerEligeFicha("1");
        Screen().PlayerConfirmaFicha();
        drawn.insert(c.player2CharId);
    }
    std::set<int> others;
    for (int card = 2; card <= 24; ++card)
        others.insert(card);
    EXPECT_EQ(drawn, others) << "every card but the human's, card 24 included";
}

TEST_F(EndgameSelectionTest, TapsThatAreNoCardOrComeAfterTheChoiceChangeNothing) {
    StartMatch(1, 0);
    ReachSelection();
    // 0 and 25 lie just outside the valid 1 to 24, and "7x" begins with a valid number but must be
    // refused as a whole.
    for (const char* tap : {"0", "25", "", "7x", "-3"})
        Screen().PlayerEligeFicha(tap);
    EXPECT_EQ(Controller().player1CharId, 0);
    EXPECT_FALSE(Shown("Canvas/panelElegirFicha/close"));
    // Confirming without a pick must leave the secret unset.
    Screen().PlayerConfirmaFicha();
    EXPECT_EQ(Controller().personajePlayer, nullptr) << "no pick, nothing to confirm";

    Screen().PlayerEligeFicha("4");
    Screen().PlayerConfirmaFicha();
    // The computer's card is remembered because a second confirmation could otherwise draw a new
    // one unnoticed.
    const int cpu = Controller().player2CharId;
    Screen().PlayerEligeFicha("9");
    Screen().PlayerConfirmaFicha();
    EXPECT_EQ(Controller().player2CharId, cpu) << "the secret characters stay as chosen";
    EXPECT_EQ(Controller().player1CharId, 4);
}

}  // namespace
}  // namespace fd
