/*
 * Checks the messages that take no arguments, in two ways. Two tests compare them with texts
 * written out here, in all six variants or in Spanish alone; a third compares each operation with
 * the catalogue row of its id, which ties the operations to the right rows without repeating every
 * translation. The last test passes the returned templates through FormatText, the step that puts
 * a value in place of "{0}". The operations read the stored language, so it is set before each
 * group of calls.
 */
#include "texts/Diccionario.h"
#include "texts/format_text.h"
#include "texts/message_catalogue.h"
#include "texts_fixture.h"

namespace fd {
namespace {

using D = Diccionario;

// Adds nothing to the shared fixture; it gives these tests a suite name of their own.
class FixedMessagesTest : public TextsTest {};

TEST_F(FixedMessagesTest, MessagesGivenInAllSixVariants) {
    // One message with its expected texts. The callable is kept unevaluated so that it can run
    // under each language in turn, and the name tells the rows apart in a failure.
    struct Row {
        std::string_view what;
        TextCall call;
        Six expected;
    };
    // Texts with "{0}" are expected with the slot still in them: these operations return the
    // template and leave the filling to their caller. ResolveText and CPUResolvesText agree in
    // German, French, Italian and Portuguese and differ in Spanish and the fallback ("Su" against
    // "Tu"), so a mix-up of the two shows in those variants alone. RatingText must keep its
    // closing space in all six.
    const Row rows[] = {
        {"ButtonResolve",
         D::ButtonResolve,
         {"Resolver", "Lösen", "Résoudre", "Risolvere", "Resolver", "侦破"}},
        {"TitleResolve",
         D::TitleResolve,
         {"Resolver", "Lösen", "Résoudre", "Risolvere", "Resolver", "侦破"}},
        {"Help", D::Help, {"Pista", "Hinweis", "Indice", "Traccia", "Pista", "线索"}},
        {"NextPlayerTurn",
         D::NextPlayerTurn,
         {"Turno del jugador {0}. Jugador {0} toque para continuar",
          "Spieler ist an der Reihe {0}. Spieler {0} drücken, um fortzufahren",
          "Tour du joueur {0}. Joueur {0} appuyez sur pour continuer",
          "Turno del giocatore {0}. Giocatore {0} premere per continuare",
          "Turno do jogador {0}. Jogador {0} pressione para continuar",
          "轮到玩家 {0}. 玩家 {0} 点击继续."}},
        {"ChooseCharacterDesc",
         D::ChooseCharacterDesc,
         {"Jugador {0}, elige tu personaje", "Spieler {0}, wähle deinen Charakter",
          "Joueur {0}, choisissez votre personnage", "Giocatore {0}, scegli il tuo personaggio",
          "Jogador {0}, escolha seu personagem", "玩家 {0}, 选择你的角色"}},
        {"Replay2P",
         D::Replay2P,
         {"Jugador {0} jugara primero, gano la anterior",
          "Spieler {0} wird zuerst spielen und hat den vorherigen gewonnen",
          "Le joueur {0} jouera en premier, a remporté le précédent",
          "Il giocatore {0} giocherà per primo, ha vinto il precedente",
          "O jogador {0} jogará primeiro, ganhou o anterior", "玩家 {0} 先手, 他赢得了上场比赛"}},
        {"ResolveText",
         D::ResolveText,
         {"Su personaje es {0}!", "Dein Charakter ist {0}!", "Votre personnage est {0}!",
          "Il tuo personaggio è {0}!", "Seu personagem é {0}!", "他的角色是 {0}!"}},
        {"CPUResolvesText",
         D::CPUResolvesText,
         {"Tu personaje es {0}!", "Dein Charakter ist {0}!", "Votre personnage est {0}!",
          "Il tuo personaggio è {0}!", "Seu personagem é {0}!", "你的角色是 {0}!"}},
        {"RatingText",
         D::RatingText,
         {"Te gusta este juego? Favor favor puntúalo: ",
          "Magst du dieses Spiel? Bitte bewerten Sie es: ",
          "Aimez-vous ce jeu? S'il vous plaît noter: ",
          "Ti piace questo gioco? Si prega di valutare: ",
          "Você gosta deste jogo? Por favor classifique: ", "你喜欢这个游戏吗？请分享一下: "}},
    };
    for (const auto& row : rows)
        ExpectSix(row.call, row.expected, row.what);
}

TEST_F(FixedMessagesTest, MessagesGivenInSpanishOnly) {
    // No name is needed here: a failed comparison prints the expected Spanish text, which differs
    // from row to row.
    struct Row {
        TextCall call;
        std::string_view es;
    };
    // These rows pin the Spanish wording. Their other variants are covered by the row comparison
    // in the next test, which takes the catalogue as its reference.
    const Row rows[] = {
        {D::CoinSelection, "Quien jugará primero? Elige"},
        {D::GameStart, "Empieza el juego!"},
        {D::StartGameMenu, "Comenzar!"},
        {D::ChangeLanguage, "Cambiar idioma"},
        {D::Button2Player, "2 Jugadores"},
        {D::Button1Player, "1 Jugador"},
        {D::ButtonAsk, "Preguntar"},
        {D::TitleResponseHistory, "Historial de preguntas"},
        {D::Replay1P_Player, "Jugarás primero, ganaste la anterior"},
        {D::Replay1P_CPU, "Tu rival jugará primero, ganó la anterior"},
        {D::OptionsExitGame, "Salir de la partida actual?"},
        {D::BoardTitle, "Personajes"},
        {D::TitleNewQuestion, "Haz una nueva pregunta"},
        {D::ResolveAdvice, "Cuidado! Si fallas, perderás!"},
        {D::ConfirmQuestionHeader, "Quieres preguntar..."},
        {D::VictoryButtonExit, "Salir"},
        {D::VictoryButtonRepeat, "Jugar otra"},
        {D::CPUResolvesTitle, "El oponente resuelve:"},
        {D::HelpTitle, "¿Necesitas una pista?"},
        {D::LoseTitle, "HAS PERDIDO"},
        {D::RouletteReady, "Ruleta lista!"},
        {D::ChestReseted, "Cofre disponible!"},
        {D::NewColorAvailable, "Nuevo color disponible!"},
    };
    // Stored once for the whole loop, since no row changes the language.
    UseLanguage("ES");
    for (const auto& row : rows)
        EXPECT_EQ(row.call(), row.es);
}

// Each parameterless operation must show its own row: a mistyped id would show nothing or,
// worse, another message.
TEST_F(FixedMessagesTest, EveryParameterlessOperationShowsItsOwnRowInEveryVariant) {
    // Pairs the catalogue id with the operation that must show it. The id is looked up as text, so
    // a misspelt one is found out when the test runs and not by the compiler.
    struct Row {
        std::string_view id;
        TextCall call;
    };
    // ButtonResolve stands here twice because TitleResolve shows the same row. CoinWin and
    // CoinLose take no argument either, but their text depends on the number of players, so they
    // have no single row to compare with and are tested with the player messages. A new operation
    // without parameters needs a line here, as nothing else ties it to its id.
    const Row rows[] = {
        {"CoinSelection", D::CoinSelection},
        {"GameStart", D::GameStart},
        {"StartGameMenu", D::StartGameMenu},
        {"NextPlayerTurn", D::NextPlayerTurn},
        {"ChangeLanguage", D::ChangeLanguage},
        {"Button2Player", D::Button2Player},
        {"Button1Player", D::Button1Player},
        {"ButtonResolve", D::ButtonResolve},
        {"ButtonResolve", D::TitleResolve},
        {"ButtonAsk", D::ButtonAsk},
        {"TitleResponseHistory", D::TitleResponseHistory},
        {"LogRespuesta", D::LogRespuesta},
        {"ChooseCharacterDesc", D::ChooseCharacterDesc},
        {"Replay1P_Player", D::Replay1P_Player},
        {"Replay1P_CPU", D::Replay1P_CPU},
        {"Replay2P", D::Replay2P},
        {"OptionsExitGame", D::OptionsExitGame},
        {"BoardTitle", D::BoardTitle},
        {"TitleNewQuestion", D::TitleNewQuestion},
        {"ResolveText", D::ResolveText},
        {"ResolveAdvice", D::ResolveAdvice},
        {"Hair", D::Hair},
        {"Eyes", D::Eyes},
        {"Accessories", D::Accessories},
        {"Other", D::Other},
        {"Brown", D::Brown},
        {"Black", D::Black},
        {"Blonde", D::Blonde},
        {"Ginger", D::Ginger},
        {"Long", D::Long},
        {"Short", D::Short},
        {"Bald", D::Bald},
        {"Green", D::Green},
        {"Blue", D::Blue},
        {"Glasses", D::Glasses},
        {"Earrings", D::Earrings},
        {"AccHair", D::AccHair},
        {"Hat", D::Hat},
        {"Skin", D::Skin},
        {"Beard", D::Beard},
        {"Moustache", D::Moustache},
        {"ConfirmQuestionHeader", D::ConfirmQuestionHeader},
        {"VictoryButtonExit", D::VictoryButtonExit},
        {"VictoryButtonRepeat", D::VictoryButtonRepeat},
        {"CPUResolvesTitle", D::CPUResolvesTitle},
        {"Help", D::Help},
        {"HelpTitle", D::HelpTitle},
        {"CPUResolvesText", D::CPUResolvesText},
        {"ResponseResponse", D::ResponseResponse},
        {"LoseTitle", D::LoseTitle},
        {"RatingText", D::RatingText},
        {"RouletteReady", D::RouletteReady},
        {"ChestReseted", D::ChestReseted},
        {"NewColorAvailable", D::NewColorAvailable},
        {"HowToPlayTitle", D::HowToPlayTitle},
        {"HowToPlayPick", D::HowToPlayPick},
        {"HowToPlayAsk", D::HowToPlayAsk},
        {"HowToPlayLower", D::HowToPlayLower},
        {"HowToPlayName", D::HowToPlayName},
        {"MoreGamesTitle", D::MoreGamesTitle},
    };
    for (const auto& row : rows) {
        const Message* message = FindMessage(row.id);
        // ASSERT and not EXPECT, because the message is dereferenced below. An unknown id
        // therefore ends the whole test, and the rows after it are not checked.
        ASSERT_NE(message, nullptr) << row.id;
        // The index runs through two lists side by side: the code stored at place i must select
        // the variant at place i. Reordering one list without the other would compare texts of
        // different languages.
        for (std::size_t i = 0; i < kColumnCodes.size(); ++i) {
            UseLanguage(kColumnCodes[i]);
            // Both sides come from the program, so this finds an operation tied to the wrong row
            // but not a wrong translation in the row itself; the written-out texts above are there
            // for that. Messages that share their text in one language are still told apart as
            // long as they differ in another, since each variant is compared.
            EXPECT_EQ(row.call(), message->In(kLanguageVariants[i]))
                << row.id << " in " << kColumnCodes[i];
        }
    }
}

TEST_F(FixedMessagesTest, FormatTextsTakeTheirValueInEveryPlace) {
    UseLanguage("ES");
    // The template holds "{0}" twice, and both places must get the 2.
    EXPECT_EQ(FormatText(D::NextPlayerTurn(), 2),
              "Turno del jugador 2. Jugador 2 toque para continuar");
    // The value may be a text as well as a number; a name goes in as it is.
    EXPECT_EQ(FormatText(D::ResolveText(), "Ana"), "Su personaje es Ana!");
    UseLanguage("EN");
    // The slot is filled in the same way in the fallback text, where it stands between Chinese
    // characters.
    EXPECT_EQ(FormatText(D::ChooseCharacterDesc(), 1), "玩家 1, 选择你的角色");
}

}  // namespace
}  // namespace fd
