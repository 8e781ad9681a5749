/*
 * Checks the messages whose wording depends on the number of players as well as on the language.
 * Tables of rows give the stored count, the call and the expected texts, and the fixture's two
 * Check overloads store the settings and compare, in six variants or in two. Counts other than 1
 * and 2, and no count at all, are included because the messages do not treat them alike: most fall
 * back to numbered players, the turn banner to an empty text, and the answer title to the
 * opponent's wording unless it is turn 1.
 */
#include "texts/Diccionario.h"
#include "texts_fixture.h"

namespace fd {
namespace {

using D = Diccionario;
// No stored count, which is a different case from a stored 0.
constexpr std::optional<int> kAbsent = std::nullopt;

/// A call checked in all six variants with "PLAYERS" holding `players` (absent for nullopt).
struct SixRow {
    std::string_view what;
    std::optional<int> players;
    // Runs after the count and the language are stored; a text made while the table is built would
    // miss both.
    TextCall call;
    Six expected;
};

/// A call checked in the Spanish and the fallback variant only.
struct EsZhRow {
    std::string_view what;
    // Same meaning as in SixRow: nullopt for a count that is absent.
    std::optional<int> players;
    TextCall call;
    std::string_view es;
    std::string_view zh;
};

// Turns a table of rows into checks. The type of the row picks the overload, so a test can hand
// over either kind of array by the same name.
class PlayerMessagesTest : public TextsTest {
  protected:
    void Check(std::span<const SixRow> rows) {
        for (const auto& row : rows) {
            // Stored anew for each row, absent ones included, so that no count from the row before
            // carries over.
            UsePlayers(row.players);
            ExpectSix(row.call, row.expected, row.what);
        }
    }
    void Check(std::span<const EsZhRow> rows) {
        for (const auto& row : rows) {
            UsePlayers(row.players);
            UseLanguage("ES");
            EXPECT_EQ(row.call(), row.es) << row.what;
            // Any code outside the five known ones would do to reach the fallback.
            UseLanguage("EN");
            EXPECT_EQ(row.call(), row.zh) << row.what;
        }
    }
};

// With one player the banner speaks to the human. The texts stand in the order Spanish, German,
// French, Italian, Portuguese, fallback, as in each Six below.
constexpr Six kCoinWinOne = {
    "Has ganado! Jugarás primero",          "Du hast gewonnen! Sie werden zuerst spielen",
    "Tu as gagné! Vous jouerez en premier", "Hai vinto! Prima giocherai",
    "Ganhou! Você jogará primeiro",         "你赢了，你先手"};
// With any other count the winner is named. The 1 is part of the fixed text, as CoinWin takes no
// argument.
constexpr Six kCoinWinTwo = {"Gana el jugador 1! Jugará primero",
                             "Spieler 1 gewinnen! Ich werde zuerst spielen",
                             "Gagner le joueur 1! Je vais jouer en premier",
                             "Vinci il giocatore 1! Prima giocherò",
                             "Ganhe o jogador 1! Vou jogar primeiro",
                             "玩家一赢了，玩家一是先手"};
constexpr Six kCoinLoseOne = {"Has perdido. Tu rival jugará primero",
                              "Du hast verloren Dein Gegner wird zuerst spielen",
                              "Tu as perdu. Votre adversaire jouera en premier",
                              "Hai perso Il tuo avversario giocherà per primo",
                              "Perdeste. Seu oponente jogará primeiro",
                              "你输了，对手先手"};
// A lost toss names player 2 as the winner, so the toss is told from the side of player 1.
constexpr Six kCoinLoseTwo = {
    "Gana el jugador 2!. Jugará primero",           "Spieler 2 gewinnen! Ich werde zuerst spielen",
    "Gagner le joueur 2! Je vais jouer en premier", "Vinci il giocatore 2! Prima giocherò",
    "Ganhe o jogador 2! Vou jogar primeiro",        "玩家二赢了，玩家二先手"};

TEST_F(PlayerMessagesTest, CoinTossBannersAddressTheHumanOnlyWithOnePlayer) {
    // The count 1 alone gives the personal wording. Absent, 0, 3 and -1 must all read like a match
    // of two, so a test for "less than 2" in place of "equal to 1" would fail on the rows for 0
    // and -1.
    const SixRow rows[] = {
        {"CoinWin P1", 1, D::CoinWin, kCoinWinOne},
        {"CoinWin P2", 2, D::CoinWin, kCoinWinTwo},
        {"CoinWin absent", kAbsent, D::CoinWin, kCoinWinTwo},
        {"CoinWin P0", 0, D::CoinWin, kCoinWinTwo},
        {"CoinWin P3", 3, D::CoinWin, kCoinWinTwo},
        {"CoinWin P-1", -1, D::CoinWin, kCoinWinTwo},
        {"CoinLose P1", 1, D::CoinLose, kCoinLoseOne},
        {"CoinLose P2", 2, D::CoinLose, kCoinLoseTwo},
        {"CoinLose absent", kAbsent, D::CoinLose, kCoinLoseTwo},
        {"CoinLose P0", 0, D::CoinLose, kCoinLoseTwo},
        {"CoinLose P3", 3, D::CoinLose, kCoinLoseTwo},
    };
    Check(rows);
}

TEST_F(PlayerMessagesTest, PlayerTitles) {
    // With one player, side 1 is the human and any other side the opponent. With any other count
    // the side is written as a number, so side 1 without a stored count is "Jugador 1" and not
    // "Tú".
    const SixRow rows[] = {
        {"P1 side 1",
         1,
         [] { return D::GetPlayerTitle(1); },
         {"Tú", "Du", "Vous", "Voi", "Você", "你"}},
        {"P1 side 2",
         1,
         [] { return D::GetPlayerTitle(2); },
         {"Oponente", "Gegner", "Adversaire", "Avversario", "Oponente", "对手"}},
        {"P2 side 2",
         2,
         [] { return D::GetPlayerTitle(2); },
         {"Jugador 2", "Spieler 2", "Joueur 2", "Giocatore 2", "Jogador 2", "玩家 2"}},
        {"absent side 1",
         kAbsent,
         [] { return D::GetPlayerTitle(1); },
         {"Jugador 1", "Spieler 1", "Joueur 1", "Giocatore 1", "Jogador 1", "玩家 1"}},
    };
    Check(rows);
    // Sides outside 1 and 2 are not rejected: one player makes 0 and -1 the opponent, other counts
    // print the number as it is.
    const EsZhRow more[] = {
        {"P1 side 0", 1, [] { return D::GetPlayerTitle(0); }, "Oponente", "对手"},
        {"P1 side -1", 1, [] { return D::GetPlayerTitle(-1); }, "Oponente", "对手"},
        {"P0 side 0", 0, [] { return D::GetPlayerTitle(0); }, "Jugador 0", "玩家 0"},
        {"P3 side 1", 3, [] { return D::GetPlayerTitle(1); }, "Jugador 1", "玩家 1"},
    };
    Check(more);
}

TEST_F(PlayerMessagesTest, TurnBanners) {
    // The expected result where there is no banner to show: an empty text in each language, the
    // fallback included.
    constexpr Six kEmpty = {"", "", "", "", "", ""};
    // Unlike the titles, the banner needs a count of exactly 1 or 2. With 1 it appears for turn 1
    // alone, so the opponent's turn shows nothing; with 2 it carries the turn's number. An absent
    // count gives the empty text here, not the two-player wording.
    const SixRow rows[] = {
        {"P1 turn 1",
         1,
         [] { return D::YourTurn(1); },
         {"Tu turno!", "Du bist dran", "Votre tour!", "Il tuo turno!", "A sua vez!", "轮到你了!"}},
        {"P2 turn 1",
         2,
         [] { return D::YourTurn(1); },
         {"Tu turno jugador 1!", "Spieler 1 Zug", "Joueur 1 tour", "Giocatore 1 turno",
          "Jogador 1 turno", "轮到玩家 1!"}},
        {"P2 turn 2",
         2,
         [] { return D::YourTurn(2); },
         {"Tu turno jugador 2!", "Spieler 2 Zug", "Joueur 2 tour", "Giocatore 2 turno",
          "Jogador 2 turno", "轮到玩家 2!"}},
        {"P1 turn 2", 1, [] { return D::YourTurn(2); }, kEmpty},
        {"P1 turn 0", 1, [] { return D::YourTurn(0); }, kEmpty},
        {"absent turn 1", kAbsent, [] { return D::YourTurn(1); }, kEmpty},
        {"P0 turn 1", 0, [] { return D::YourTurn(1); }, kEmpty},
        {"P3 turn 1", 3, [] { return D::YourTurn(1); }, kEmpty},
        {"P-1 turn 1", -1, [] { return D::YourTurn(1); }, kEmpty},
    };
    Check(rows);
}

TEST_F(PlayerMessagesTest, VictoryTitlesNameTheWinnerOfATwoPlayerMatch) {
    // One wording for a one-player match, whoever wins, so neither argument shows in it.
    constexpr Six kOnePlayer = {"VICTORIA!", "SIEG!",    "VICTOIRE!",
                                "VITTORIA!", "VITÓRIA!", "胜利!"};
    // The first argument tells whether the named player guessed right. A right guess makes that
    // player the winner, a wrong one the other player: false with 1 gives player 2.
    const SixRow rows[] = {
        {"P1 right 1", 1, [] { return D::VictoryTitle(true, 1); }, kOnePlayer},
        {"P1 wrong 1", 1, [] { return D::VictoryTitle(false, 1); }, kOnePlayer},
        {"P1 wrong 2", 1, [] { return D::VictoryTitle(false, 2); }, kOnePlayer},
        {"P2 wrong 1",
         2,
         [] { return D::VictoryTitle(false, 1); },
         {"VICTORIA JUGADOR 2!", "SIEG SPIELER 2!", "VICTOIRE JOUEUR 2!", "VITTORIA GIOCATORE 2!",
          "VITÓRIA JOGADOR 2!", "玩家 2胜利!"}},
        {"P2 right 1",
         2,
         [] { return D::VictoryTitle(true, 1); },
         {"VICTORIA JUGADOR 1!", "SIEG SPIELER 1!", "VICTOIRE JOUEUR 1!", "VITTORIA GIOCATORE 1!",
          "VITÓRIA JOGADOR 1!", "玩家 1胜利!"}},
    };
    Check(rows);
    // After a wrong guess, player 1 hands the victory to 2 and any other number hands it to 1.
    // Computing the other player as 3 minus the number would give 3 for 0 and 6 for -3, where 1 is
    // expected. A right guess keeps its number, even 3. Absent and 0 count as two players.
    const EsZhRow more[] = {
        {"P2 right 2", 2, [] { return D::VictoryTitle(true, 2); }, "VICTORIA JUGADOR 2!",
         "玩家 2胜利!"},
        {"P2 wrong 2", 2, [] { return D::VictoryTitle(false, 2); }, "VICTORIA JUGADOR 1!",
         "玩家 1胜利!"},
        {"P2 wrong 0", 2, [] { return D::VictoryTitle(false, 0); }, "VICTORIA JUGADOR 1!",
         "玩家 1胜利!"},
        {"P2 wrong -3", 2, [] { return D::VictoryTitle(false, -3); }, "VICTORIA JUGADOR 1!",
         "玩家 1胜利!"},
        {"P2 right 3", 2, [] { return D::VictoryTitle(true, 3); }, "VICTORIA JUGADOR 3!",
         "玩家 3胜利!"},
        {"absent wrong 1", kAbsent, [] { return D::VictoryTitle(false, 1); }, "VICTORIA JUGADOR 2!",
         "玩家 2胜利!"},
        {"P0 right 2", 0, [] { return D::VictoryTitle(true, 2); }, "VICTORIA JUGADOR 2!",
         "玩家 2胜利!"},
    };
    Check(more);
}

TEST_F(PlayerMessagesTest, AnswerPanelTitleAsksWhetherThereAreTwoPlayers) {
    // The closing space is part of the Spanish and the fallback text but not of the other four,
    // and the comparison is exact.
    constexpr Six kAsked = {"Has preguntado: ", "Du hast gefragt:", "Vous avez demandé:",
                            "Hai chiesto:",     "Você pediu:",      "你询问: "};
    constexpr Six kOpponentAsks = {
        "El oponente pregunta: ", "Der Gegner fragt:",      "L'adversaire demande:",
        "L'avversario chiede:",   "O adversário pergunta:", "对手询问: "};
    // The asker is addressed as "you" when there are two players or when it is turn 1; otherwise
    // the opponent is asking. So turn 0 reads "Has preguntado: " with two players but "El oponente
    // pregunta: " with three. An absent count acts like one player here, whereas the player titles
    // treat it like two.
    const SixRow rows[] = {
        {"P1 turn 1", 1, [] { return D::ResponseTitle(1); }, kAsked},
        {"P1 turn 2", 1, [] { return D::ResponseTitle(2); }, kOpponentAsks},
        {"P2 turn 2", 2, [] { return D::ResponseTitle(2); }, kAsked},
        {"P2 turn 0", 2, [] { return D::ResponseTitle(0); }, kAsked},
        {"absent turn 1", kAbsent, [] { return D::ResponseTitle(1); }, kAsked},
        {"absent turn 2", kAbsent, [] { return D::ResponseTitle(2); }, kOpponentAsks},
        {"P3 turn 0", 3, [] { return D::ResponseTitle(0); }, kOpponentAsks},
    };
    Check(rows);
}

TEST_F(PlayerMessagesTest, HistoryPrefixes) {
    // The prefixes follow the player titles, with a colon and a space added: "Tú" becomes "Tú: ".
    // The space must be there in every language, as it parts the name from what follows.
    const SixRow rows[] = {
        {"P1 player 1",
         1,
         [] { return D::ObtenerTextoLogPorTurno(1); },
         {"Tú: ", "Du: ", "Vous: ", "Voi: ", "Você: ", "你: "}},
        {"P1 player 2",
         1,
         [] { return D::ObtenerTextoLogPorTurno(2); },
         {"Oponente: ", "Gegner: ", "Adversaire: ", "Avversario: ", "Oponente: ", "对手: "}},
        {"P2 player 2",
         2,
         [] { return D::ObtenerTextoLogPorTurno(2); },
         {"Jugador 2: ", "Spieler 2: ", "Joueur 2: ", "Giocatore 2: ", "Jogador 2: ", "玩家 2: "}},
    };
    Check(rows);
    // The same edge cases as for the titles: without a count, or with 0, the number is printed,
    // and with one player a 0 is the opponent.
    const EsZhRow more[] = {
        {"absent player 1", kAbsent, [] { return D::ObtenerTextoLogPorTurno(1); },
         "Jugador 1: ", "玩家 1: "},
        {"P0 player 0", 0, [] { return D::ObtenerTextoLogPorTurno(0); }, "Jugador 0: ", "玩家 0: "},
        {"P1 player 0", 1, [] { return D::ObtenerTextoLogPorTurno(0); }, "Oponente: ", "对手: "},
    };
    Check(more);
}

}  // namespace
}  // namespace fd
