#pragma once

#include <string>

namespace fd {

/// The catalogue of every user-visible text. Each call returns its message in the variant that
/// "LANGUAGE" selects at that moment; player-dependent ones also read "PLAYERS". Texts holding
/// "{0}" are format texts: the caller replaces every "{0}" (see FormatText).
class Diccionario {
  public:
    Diccionario() = delete;

    /// Caption of the coin-toss choice.
    static std::string CoinSelection();
    /// Banner after a coin toss won by player 1, or by the human in a one-player match.
    static std::string CoinWin();
    /// Banner after a coin toss lost by player 1, or by the human in a one-player match.
    static std::string CoinLose();
    /// Banner when play begins.
    static std::string GameStart();
    /// Start button of the menu.
    static std::string StartGameMenu();
    /// Title of the hand-over screen; format text, both "{0}" take the next player's number.
    static std::string NextPlayerTurn();
    /// Language caption of the menu.
    static std::string ChangeLanguage();
    /// Two-player button of the menu.
    static std::string Button2Player();
    /// One-player button of the menu.
    static std::string Button1Player();
    /// Resolve button.
    static std::string ButtonResolve();
    /// Ask button.
    static std::string ButtonAsk();
    /// Title of the question history.
    static std::string TitleResponseHistory();
    /// Banner at the start of player `turnoDe`'s turn; empty when there is nothing to announce.
    static std::string YourTurn(int turnoDe);
    /// Name label of side `player`: "you" and "opponent" against the computer, else numbered.
    static std::string GetPlayerTitle(int player);
    /// The word put before each answer in the question history.
    static std::string LogRespuesta();
    /// Caption of character selection; format text, "{0}" takes the choosing player's number.
    static std::string ChooseCharacterDesc();
    /// Banner when the human, last match's winner, starts a further match.
    static std::string Replay1P_Player();
    /// Banner when the computer, last match's winner, starts a further match.
    static std::string Replay1P_CPU();
    /// Banner of a further two-player match; format text, "{0}" takes the starting player.
    static std::string Replay2P();
    /// Caption of player `player`'s colour choice in the menu.
    static std::string ColorPlayer(int player);
    /// Exit confirmation question.
    static std::string OptionsExitGame();
    /// Caption of the board choice in the menu.
    static std::string BoardTitle();
    /// Title of the resolve panel: always the text of ButtonResolve.
    static std::string TitleResolve();
    /// Title of the question panels.
    static std::string TitleNewQuestion();
    /// Resolve confirmation; format text, "{0}" takes the chosen character's name.
    static std::string ResolveText();
    /// Warning on the resolve panel.
    static std::string ResolveAdvice();
    /// Hair category caption of the question panel.
    static std::string Hair();
    /// Eyes category caption of the question panel.
    static std::string Eyes();
    /// Accessories category caption of the question panel.
    static std::string Accessories();
    /// Other category caption of the question panel.
    static std::string Other();
    /// The word for a card's attribute value ("marron", "corto", ...); empty for anything else.
    static std::string PistaResolver(const std::string& question);
    /// Brown, for hair and eyes alike.
    static std::string Brown();
    /// Black hair.
    static std::string Black();
    /// Blonde hair.
    static std::string Blonde();
    /// Ginger hair.
    static std::string Ginger();
    /// Long hair.
    static std::string Long();
    /// Short hair.
    static std::string Short();
    /// Bald.
    static std::string Bald();
    /// Green eyes.
    static std::string Green();
    /// Blue eyes.
    static std::string Blue();
    /// Glasses attribute.
    static std::string Glasses();
    /// Earrings attribute.
    static std::string Earrings();
    /// Hair accessory attribute.
    static std::string AccHair();
    /// Hat attribute.
    static std::string Hat();
    /// Skin caption of both skin buttons.
    static std::string Skin();
    /// Beard attribute.
    static std::string Beard();
    /// Moustache attribute.
    static std::string Moustache();
    /// Header of the question confirmation.
    static std::string ConfirmQuestionHeader();
    /// Exit button of the result panel.
    static std::string VictoryButtonExit();
    /// Replay button of the result panel.
    static std::string VictoryButtonRepeat();
    /// Title when the computer names a character.
    static std::string CPUResolvesTitle();
    /// Hint button.
    static std::string Help();
    /// Title of the hint offer.
    static std::string HelpTitle();
    /// The computer's guess; format text, "{0}" takes the human's secret character.
    static std::string CPUResolvesText();
    /// Title of the answer panel: "you asked" for `turnoDe` 1 or two players, else "opponent asks".
    static std::string ResponseTitle(int turnoDe);
    /// Answer line of the answer panel; format text, "{0}" takes the yes or no word.
    static std::string ResponseResponse();
    /// Title of the result panel after a win; names the winner in a two-player match.
    static std::string VictoryTitle(bool playerAcerto, int turnoDe);
    /// Title of the result panel after a loss.
    static std::string LoseTitle();
    /// The sentence of question code `QuestionType`; empty for anything but the 18 codes.
    static std::string ObtenerTextoPregunta(const std::string& QuestionType);
    /// The prefix of a question-history line asked by `player`, ending in ": ".
    static std::string ObtenerTextoLogPorTurno(int player);
    /// The yes word for exactly "true", the no word for anything else.
    static std::string ObtenerTrueFalseTraducido(const std::string& TrueOrFalse);
    /// Text of the rating prompt.
    static std::string RatingText();
    /// Countdown of the timed chest: a prefix followed by `left` unchanged.
    static std::string nextChest(const std::string& left);
    /// Roulette status when it can be spun.
    static std::string RouletteReady();
    /// Roulette status while `gamesNeeded` more finished matches are needed.
    static std::string RouletteReadyIn(int gamesNeeded);
    /// Roulette prize that makes the chest available at once.
    static std::string ChestReseted();
    /// Roulette prize that unlocks a colour.
    static std::string NewColorAvailable();
    /// Title of the "How to play" page.
    static std::string HowToPlayTitle();
    /// The rules in four lines: secret picks, yes/no questions, lowering cards, naming.
    static std::string HowToPlayPick();
    static std::string HowToPlayAsk();
    static std::string HowToPlayLower();
    static std::string HowToPlayName();
    /// Title of the more-games page.
    static std::string MoreGamesTitle();
};

}  // namespace fd
