/*
 * Supplies the game's texts by looking up message ids in the catalogue at each call, keeping no
 * text of its own. Plain texts use an id equal to the method's name; those with variants add a
 * suffix after a dot, chosen by the player count, the player number or an argument. The player
 * count is read from the settings each time, so a change shows at the next call. Numbers and times
 * are put into slots within the message, which lets each message decide where they stand.
 */
#include "texts/Diccionario.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "platform/settings_store.h"
#include "shared/question_codes.h"
#include "texts/format_text.h"
#include "texts/message_catalogue.h"

namespace fd {
namespace {

// The only way from here to the catalogue, for plain, numbered and suffixed ids alike.
std::string Text(std::string_view id) {
    return MessageText(id);
}

// WithNumber("ColorPlayer", 2) fetches that message and puts "2" where kNumberSlot stands. The
// number is written in plain decimal digits.
std::string WithNumber(std::string_view id, int n) {
    return FillSlot(Text(id), kNumberSlot, std::to_string(n));
}

// The callers do not all test this alike. For a count that is neither 1 nor 2, CoinWin takes its
// two-player text, while YourTurn returns an empty string.
int Players() {
    return Settings().ReadInt("PLAYERS");
}

// Pairs a word as stored on a card with the id of the message that names it.
struct ValueWord {
    std::string_view value;
    std::string_view id;
};

// Attribute values as the cards hold them, in the order a hint looks them up.
constexpr std::array<ValueWord, 9> kValueWords = {{
    {"marron", "Brown"},
    {"negro", "Black"},
    {"amarillo", "Blonde"},
    {"naranja", "Ginger"},
    {"verde", "Green"},
    {"azul", "Blue"},
    {"corto", "Short"},
    {"largo", "Long"},
    {"calvo", "Bald"},
}};

}  // namespace

std::string Diccionario::CoinSelection() {
    return Text("CoinSelection");
}

std::string Diccionario::CoinWin() {
    return Text(Players() == 1 ? "CoinWin.OnePlayer" : "CoinWin.TwoPlayers");
}

std::string Diccionario::CoinLose() {
    return Text(Players() == 1 ? "CoinLose.OnePlayer" : "CoinLose.TwoPlayers");
}

std::string Diccionario::GameStart() {
    return Text("GameStart");
}

std::string Diccionario::StartGameMenu() {
    return Text("StartGameMenu");
}

std::string Diccionario::NextPlayerTurn() {
    return Text("NextPlayerTurn");
}

std::string Diccionario::ChangeLanguage() {
    return Text("ChangeLanguage");
}

std::string Diccionario::Button2Player() {
    return Text("Button2Player");
}

std::string Diccionario::Button1Player() {
    return Text("Button1Player");
}

std::string Diccionario::ButtonResolve() {
    return Text("ButtonResolve");
}

std::string Diccionario::ButtonAsk() {
    return Text("ButtonAsk");
}

std::string Diccionario::TitleResponseHistory() {
    return Text("TitleResponseHistory");
}

// With one player only turn 1 has a text, and with two players each turn has a numbered one: turn
// 2 gives "YourTurn.TwoPlayers" with a 2 in it.
std::string Diccionario::YourTurn(int turnoDe) {
    const int players = Players();
    if (turnoDe == 1 && players == 1)
        return Text("YourTurn.OnePlayer");
    if (players == 2)
        return WithNumber("YourTurn.TwoPlayers", turnoDe);
    // Reached on the opponent's turn in a one-player game; callers must expect an empty string
    // here.
    return {};
}

// With one player, 1 is "You" and any other number is the opponent. Otherwise the number itself is
// shown.
std::string Diccionario::GetPlayerTitle(int player) {
    if (Players() != 1)
        return WithNumber("GetPlayerTitle.Player", player);
    return Text(player == 1 ? "GetPlayerTitle.You" : "GetPlayerTitle.Opponent");
}

std::string Diccionario::LogRespuesta() {
    return Text("LogRespuesta");
}

std::string Diccionario::ChooseCharacterDesc() {
    return Text("ChooseCharacterDesc");
}

std::string Diccionario::Replay1P_Player() {
    return Text("Replay1P_Player");
}

std::string Diccionario::Replay1P_CPU() {
    return Text("Replay1P_CPU");
}

std::string Diccionario::Replay2P() {
    return Text("Replay2P");
}

// Numbered whatever the player count, unlike GetPlayerTitle.
std::string Diccionario::ColorPlayer(int player) {
    return WithNumber("ColorPlayer", player);
}

std::string Diccionario::OptionsExitGame() {
    return Text("OptionsExitGame");
}

std::string Diccionario::BoardTitle() {
    return Text("BoardTitle");
}

// Shares the button's message, so rewording "ButtonResolve" changes this title as well.
std::string Diccionario::TitleResolve() {
    return ButtonResolve();
}

std::string Diccionario::TitleNewQuestion() {
    return Text("TitleNewQuestion");
}

std::string Diccionario::ResolveText() {
    return Text("ResolveText");
}

std::string Diccionario::ResolveAdvice() {
    return Text("ResolveAdvice");
}

std::string Diccionario::Hair() {
    return Text("Hair");
}

std::string Diccionario::Eyes() {
    return Text("Eyes");
}

std::string Diccionario::Accessories() {
    return Text("Accessories");
}

std::string Diccionario::Other() {
    return Text("Other");
}

// `question` is an attribute value, not a question code: "amarillo" finds the id "Blonde", while
// "hairLong" finds nothing.
std::string Diccionario::PistaResolver(const std::string& question) {
    // The match is exact, and a word shared by attributes has one entry: "marron" gives "Brown"
    // for hair and eyes alike.
    const auto it = std::find_if(kValueWords.begin(), kValueWords.end(),
                                 [&](const ValueWord& w) { return w.value == question; });
    // Words outside the table, such as the skin value "blanco", give an empty string and no
    // lookup.
    return it == kValueWords.end() ? std::string{} : Text(it->id);
}

// This id and those of the other colours and hair lengths also stand in kValueWords; renaming a
// message means changing both places.
std::string Diccionario::Brown() {
    return Text("Brown");
}

std::string Diccionario::Black() {
    return Text("Black");
}

std::string Diccionario::Blonde() {
    return Text("Blonde");
}

std::string Diccionario::Ginger() {
    return Text("Ginger");
}

std::string Diccionario::Long() {
    return Text("Long");
}

std::string Diccionario::Short() {
    return Text("Short");
}

std::string Diccionario::Bald() {
    return Text("Bald");
}

std::string Diccionario::Green() {
    return Text("Green");
}

std::string Diccionario::Blue() {
    return Text("Blue");
}

std::string Diccionario::Glasses() {
    return Text("Glasses");
}

std::string Diccionario::Earrings() {
    return Text("Earrings");
}

std::string Diccionario::AccHair() {
    return Text("AccHair");
}

std::string Diccionario::Hat() {
    return Text("Hat");
}

std::string Diccionario::Skin() {
    return Text("Skin");
}

std::string Diccionario::Beard() {
    return Text("Beard");
}

std::string Diccionario::Moustache() {
    return Text("Moustache");
}

std::string Diccionario::ConfirmQuestionHeader() {
    return Text("ConfirmQuestionHeader");
}

std::string Diccionario::VictoryButtonExit() {
    return Text("VictoryButtonExit");
}

std::string Diccionario::VictoryButtonRepeat() {
    return Text("VictoryButtonRepeat");
}

std::string Diccionario::CPUResolvesTitle() {
    return Text("CPUResolvesTitle");
}

std::string Diccionario::Help() {
    return Text("Help");
}

std::string Diccionario::HelpTitle() {
    return Text("HelpTitle");
}

std::string Diccionario::CPUResolvesText() {
    return Text("CPUResolvesText");
}

std::string Diccionario::ResponseTitle(int turnoDe) {
    // Unlike the other player-dependent texts this asks for two players, not for one.
    const bool asked = turnoDe == 1 || Players() == 2;
    // With one player, turn 1 gives "Asked" and turn 2 "OpponentAsks"; with two players both turns
    // give "Asked".
    return Text(asked ? "ResponseTitle.Asked" : "ResponseTitle.OpponentAsks");
}

std::string Diccionario::ResponseResponse() {
    return Text("ResponseResponse");
}

// With two players and turn 2, a right guess names player 2 and a wrong one names player 1.
std::string Diccionario::VictoryTitle(bool playerAcerto, int turnoDe) {
    // Neither argument counts with one player; the text for losing comes from LoseTitle.
    if (Players() == 1)
        return Text("VictoryTitle.OnePlayer");
    // A wrong guess hands the win to the other side.
    const int winner = playerAcerto ? turnoDe : (turnoDe == 1 ? 2 : 1);
    return WithNumber("VictoryTitle.TwoPlayers", winner);
}

std::string Diccionario::LoseTitle() {
    return Text("LoseTitle");
}

std::string Diccionario::ObtenerTextoPregunta(const std::string& QuestionType) {
    // Only listed codes reach the catalogue; an unknown or empty code gives an empty string.
    if (std::find(kQuestionCodes.begin(), kQuestionCodes.end(), std::string_view(QuestionType)) ==
        kQuestionCodes.end())
        return {};
    // The code becomes part of the id, as in "ObtenerTextoPregunta.hairLong", so each code in
    // kQuestionCodes needs a message of its own.
    return Text("ObtenerTextoPregunta." + QuestionType);
}

// Chooses as GetPlayerTitle does, from a separate set of messages; a change to who counts as the
// opponent belongs in both.
std::string Diccionario::ObtenerTextoLogPorTurno(int player) {
    if (Players() != 1)
        return WithNumber("ObtenerTextoLogPorTurno.Player", player);
    return Text(player == 1 ? "ObtenerTextoLogPorTurno.You" : "ObtenerTextoLogPorTurno.Opponent");
}

// Only the exact word "true" gives yes; "True", "1" and an empty string all give no.
std::string Diccionario::ObtenerTrueFalseTraducido(const std::string& TrueOrFalse) {
    return Text(TrueOrFalse == "true" ? "ObtenerTrueFalseTraducido.Yes"
                                      : "ObtenerTrueFalseTraducido.No");
}

std::string Diccionario::RatingText() {
    return Text("RatingText");
}

// `left` goes into the slot as it comes, so the caller must have formatted the time already.
std::string Diccionario::nextChest(const std::string& left) {
    return FillSlot(Text("nextChest"), kTimeSlot, left);
}

std::string Diccionario::RouletteReady() {
    return Text("RouletteReady");
}

// The number goes in unchecked: 0 is shown as "0", and RouletteReady is a separate text the caller
// has to choose.
std::string Diccionario::RouletteReadyIn(int gamesNeeded) {
    return WithNumber("RouletteReadyIn", gamesNeeded);
}

std::string Diccionario::ChestReseted() {
    return Text("ChestReseted");
}

std::string Diccionario::NewColorAvailable() {
    return Text("NewColorAvailable");
}

std::string Diccionario::HowToPlayTitle() {
    return Text("HowToPlayTitle");
}

std::string Diccionario::HowToPlayPick() {
    return Text("HowToPlayPick");
}

std::string Diccionario::HowToPlayAsk() {
    return Text("HowToPlayAsk");
}

std::string Diccionario::HowToPlayLower() {
    return Text("HowToPlayLower");
}

std::string Diccionario::HowToPlayName() {
    return Text("HowToPlayName");
}

std::string Diccionario::MoreGamesTitle() {
    return Text("MoreGamesTitle");
}

}  // namespace fd
