/*
 * Checks the messages built around a value given at the call: a player number, a count of games or
 * a remaining time. Everyday values are compared in all six language variants, unusual numbers in
 * Spanish, Portuguese and the fallback, and odd time texts in Spanish. Language and player count
 * are not arguments of the calls but stored settings, so they must be stored before the call is
 * made.
 */
#include <climits>

#include "texts/Diccionario.h"
#include "texts_fixture.h"

namespace fd {
namespace {

using D = Diccionario;

class ComposedMessagesTest : public TextsTest {};

TEST_F(ComposedMessagesTest, NumberedMessagesInAllSixVariants) {
    // The expected texts stand in the order Spanish, German, French, Italian, Portuguese,
    // fallback. The message is passed as a callable, not as a finished text, because its result
    // depends on the language stored when it runs.
    ExpectSix([] { return D::ColorPlayer(1); },
              {"Color jugador 1", "Spielerfarbe 1", "Couleur du joueur 1", "Colore del giocatore 1",
               "Cor do jogador 1", "玩家 1 颜色"},
              "ColorPlayer(1)");
    ExpectSix([] { return D::RouletteReadyIn(3); },
              {"Ruleta lista en 3 partidas!", "Roulette in 3 Spielen fertig!",
               "Roulette prête en 3 jeux!", "Roulette pronta in 3 giochi!",
               "Roleta pronta em 3jogos!", "3 轮盘赌游戏"},
              "RouletteReadyIn(3)");
}

TEST_F(ComposedMessagesTest, ChestCountdownPrefixesTheTimeLeft) {
    ExpectSix([] { return D::nextChest("02:15:07"); },
              {"Siguiente cofre: 02:15:07", "Nächste Brust: 02:15:07", "Coffre suivant: 02:15:07",
               "Prossimo petto: 02:15:07", "Próximo peito: 02:15:07", "下一个箱子: 02:15:07"},
              "nextChest");
}

// The time text is the caller's; whatever it holds must come through untouched.
TEST_F(ComposedMessagesTest, ChestCountdownKeepsAnyTimeTextAsItIs) {
    UseLanguage("ES");
    // A second pass over the filled text would expand a "{time}" that came in with the value. The
    // empty text must leave the prefix with its closing space.
    for (const char* left : {"", " 3h ", "{time}", "{0}", "{n}", "{time}{time}"})
        EXPECT_EQ(D::nextChest(left), std::string("Siguiente cofre: ") + left);
}

TEST_F(ComposedMessagesTest, NegativeAndExtremeNumbersAreWrittenInFull) {
    struct Row {
        std::string_view what;
        // Matters to the last rows: with 1 player a title names the opponent without a number, so
        // those rows use 2.
        int players;
        TextCall call;
        std::string_view es;
        std::string_view pt;
        std::string_view zh;
    };
    // INT_MIN has no positive counterpart in an int, so its digits cannot be had by negating it
    // first. 1000000 shows that no thousands separator is put in. VictoryTitle gets true because
    // false would name the other player and drop the number.
    const Row rows[] = {
        {"ColorPlayer(-5)", 1, [] { return D::ColorPlayer(-5); }, "Color jugador -5",
         "Cor do jogador -5", "玩家 -5 颜色"},
        {"ColorPlayer(INT_MIN)", 1, [] { return D::ColorPlayer(INT_MIN); },
         "Color jugador -2147483648", "Cor do jogador -2147483648", "玩家 -2147483648 颜色"},
        {"RouletteReadyIn(0)", 1, [] { return D::RouletteReadyIn(0); },
         "Ruleta lista en 0 partidas!", "Roleta pronta em 0jogos!", "0 轮盘赌游戏"},
        {"RouletteReadyIn(-2)", 1, [] { return D::RouletteReadyIn(-2); },
         "Ruleta lista en -2 partidas!", "Roleta pronta em -2jogos!", "-2 轮盘赌游戏"},
        {"RouletteReadyIn(INT_MAX)", 1, [] { return D::RouletteReadyIn(INT_MAX); },
         "Ruleta lista en 2147483647 partidas!", "Roleta pronta em 2147483647jogos!",
         "2147483647 轮盘赌游戏"},
        {"RouletteReadyIn(1000000)", 1, [] { return D::RouletteReadyIn(1000000); },
         "Ruleta lista en 1000000 partidas!", "Roleta pronta em 1000000jogos!",
         "1000000 轮盘赌游戏"},
        {"GetPlayerTitle(INT_MIN)", 2, [] { return D::GetPlayerTitle(INT_MIN); },
         "Jugador -2147483648", "Jogador -2147483648", "玩家 -2147483648"},
        {"YourTurn(INT_MAX)", 2, [] { return D::YourTurn(INT_MAX); },
         "Tu turno jugador 2147483647!", "Jogador 2147483647 turno", "轮到玩家 2147483647!"},
        {"YourTurn(-1)", 2, [] { return D::YourTurn(-1); }, "Tu turno jugador -1!",
         "Jogador -1 turno", "轮到玩家 -1!"},
        {"VictoryTitle(true, INT_MIN)", 2, [] { return D::VictoryTitle(true, INT_MIN); },
         "VICTORIA JUGADOR -2147483648!", "VITÓRIA JOGADOR -2147483648!", "玩家 -2147483648胜利!"},
        {"ObtenerTextoLogPorTurno(-7)", 2, [] { return D::ObtenerTextoLogPorTurno(-7); },
         "Jugador -7: ", "Jogador -7: ", "玩家 -7: "},
    };
    for (const auto& row : rows) {
        UsePlayers(row.players);
        UseLanguage("ES");
        EXPECT_EQ(row.call(), row.es) << row.what;
        UseLanguage("PT");
        EXPECT_EQ(row.call(), row.pt) << row.what;
        // "EN" is not one of the five known codes, so it selects the fallback, whose texts are
        // Chinese.
        UseLanguage("EN");
        EXPECT_EQ(row.call(), row.zh) << row.what;
    }
}

}  // namespace
}  // namespace fd
