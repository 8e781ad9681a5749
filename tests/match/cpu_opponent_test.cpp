/*
 * Plays the computer's turns and checks which question it draws, which candidates it rules out and
 * when it names a character. The expectations are worked out from the cards themselves: the
 * helpers find the codes that still split the candidates, compare the question list before and
 * after a turn, and read the recorded screen calls. A test loads a match, picks the secret cards,
 * often narrows the candidates or seeds the random source, and then calls IniciarTurnoCPU.
 * Snapshots of the questions and useful codes must be taken before that call, because the turn
 * changes both.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <set>

#include "match/match_fixture.h"
#include "platform/log.h"
#include "shared/question_codes.h"
#include "texts/Diccionario.h"

namespace fd {
namespace {

class CpuOpponentTest : public testing::MatchFixture {
  protected:
    // The codes that still split the candidates the computer has not ruled out.
    std::set<std::string> UsefulCodes() {
        std::set<std::string> useful;
        for (std::string_view code : kQuestionCodes) {
            bool yes = false;
            bool no = false;
            for (const fichaAtributos* card : Controller().allCharsCPU) {
                // The conditional picks one of the two flags to set. If three candidates wear
                // glasses and five do not, both end up true and "accGlasses" is useful; once only
                // wearers are left, no stays false and the code drops out.
                if (!card->descartadaPorCPU)
                    (AnswerQuestion(code, *card) ? yes : no) = true;
            }
            if (yes && no)
                useful.insert(std::string(code));
        }
        return useful;
    }
    // Counts the flags directly, which gives the tests a figure to hold against the
    // fichasRestantesCPU kept by the controller.
    int Flagged() {
        const auto& cards = Controller().allCharsCPU;
        return static_cast<int>(std::count_if(cards.begin(), cards.end(),
                                              [](auto* card) { return card->descartadaPorCPU; }));
    }
    // Rules out every candidate but those `keep` accepts, as earlier answers would have.
    void KeepOnly(const std::function<bool(const fichaAtributos&)>& keep) {
        for (fichaAtributos* card : Controller().allCharsCPU)
            card->descartadaPorCPU = !keep(*card);
        // The flags were written behind the controller's back, so fichasRestantesCPU is stale
        // until this call. It rules out nobody, since every card answers no to a code that is not
        // in the list.
        Controller().DescartarFichasCPU("", false);  // recount only
    }
    int Calls(const std::string& prefix) {
        const auto& calls = Screen().calls;
        return static_cast<int>(std::count_if(calls.begin(), calls.end(), [&](const auto& call) {
            // Recorded calls carry their arguments, so "ShowGameResult" has to match
            // "ShowGameResult(true)". Searching backwards from position 0 finds the prefix only at
            // the very start.
            return call.rfind(prefix, 0) == 0;
        }));
    }
    // A right name ends in ShowCPUResult and a wrong one in ShowGameResult, so either means that
    // the computer has named someone.
    bool Resolved() { return Calls("ShowCPUResult") + Calls("ShowGameResult") > 0; }
    // The useful entries blanked by the last turn: exactly the question it asked.
    std::vector<std::string> AskedBetween(const std::array<std::string, 18>& before,
                                          const std::set<std::string>& useful) {
        std::vector<std::string> asked;
        for (std::size_t i = 0; i < before.size(); ++i) {
            // A turn may also blank useless entries it drew on the way. Checking against the codes
            // that were useful beforehand leaves those out, so `useful` must date from before the
            // turn.
            if (Controller().tiposPreguntas[i].empty() && useful.contains(before[i]))
                asked.push_back(before[i]);
        }
        return asked;
    }
};

TEST_F(CpuOpponentTest, AsksOnlyUsefulNewQuestionsUntilItNamesTheHumansCharacter) {
    for (int board : {0, 1, 2}) {
        for (int secret : {1, 9, 24}) {
            for (int seed : {1, 2, 3}) {
                SCOPED_TRACE(::testing::Message()
                             << "board " << board << " secret " << secret << " seed " << seed);
                ControlPartida& c = LoadMatch(board);
                PickSecrets(secret, 1);
                // Seeded anew for each of the 27 games, so a failure can be repeated from the
                // board, secret and seed in the trace.
                engine.random().Seed(static_cast<std::uint64_t>(seed));
                std::set<std::string> asked;
                while (!Resolved()) {
                    // Keeps a game that never resolves from looping on: the list has 18 entries,
                    // and each can be asked once.
                    ASSERT_LE(asked.size(), 18u);
                    // Both snapshots must precede the turn, which blanks entries and flags cards.
                    const std::set<std::string> useful = UsefulCodes();
                    const auto before = c.tiposPreguntas;
                    c.IniciarTurnoCPU();
                    // The turn that names a character asks nothing, so it must leave before the
                    // check for one question.
                    if (Resolved())
                        break;
                    const std::vector<std::string> now = AskedBetween(before, useful);
                    ASSERT_EQ(now.size(), 1u) << "one useful question per turn";
                    EXPECT_TRUE(asked.insert(now[0]).second) << now[0] << " asked twice";
                    // Answers are taken from this very card, so no answer may rule it out.
                    EXPECT_FALSE(c.personajePlayer->descartadaPorCPU);
                    EXPECT_EQ(c.fichasRestantesCPU, 24 - Flagged());
                }
                EXPECT_EQ(Screen().calls.back(), "ShowCPUResult()");
                EXPECT_EQ(Banner(), "Your character is " + c.personajePlayer->nombre + "!");
                EXPECT_EQ(c.fichasRestantesCPU, 1);
                EXPECT_EQ(Calls("MostrarRespuesta"), static_cast<int>(asked.size()));
                // Every question adds two log entries, the sentence and its answer.
                EXPECT_EQ(c.logPreguntas.size(), 2 * asked.size());
            }
        }
    }
}

TEST_F(CpuOpponentTest, RulesOutWhatTheAnswerContradictsAndNeverRestoresACard) {
    struct Case {
        const char* code;
        bool answer;
        std::function<bool(const fichaAtributos&)> ruled_out;
    };
    const Case cases[] = {
        {"hairLong", true, [](const auto& c) { return c.peloLongitud != "largo"; }},
        {"hairLong", false, [](const auto& c) { return c.peloLongitud == "largo"; }},
        {"accGlasses", true, [](const auto& c) { return !c.tieneGafas; }},
        {"otherSkinBlack", false, [](const auto& c) { return c.colorPiel == "negro"; }},
        // Every card answers no to an unknown code; it must not empty the board on a yes.
        {"hairlong", true, [](const auto&) { return false; }},
        {"", false, [](const auto&) { return false; }},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(::testing::Message() << test.code << " " << test.answer);
        // Loads again for each case, as the comparison below allows no flags beyond the earlier
        // card and those of this answer.
        ControlPartida& c = LoadMatch(0);
        fichaAtributos& earlier = *c.allCharsCPU[4];
        // Flagged before the answer so that the loop can show it stays flagged even when the
        // answer fits it. For "hairlong" it is the only flagged card, which leaves 23 candidates.
        earlier.descartadaPorCPU = true;  // ruled out by an earlier answer
        c.DescartarFichasCPU(test.code, test.answer);
        for (const fichaAtributos* card : c.allCharsCPU) {
            EXPECT_EQ(card->descartadaPorCPU, card == &earlier || test.ruled_out(*card))
                << card->nombre;
        }
        EXPECT_EQ(c.fichasRestantesCPU, 24 - Flagged());
    }
}

TEST_F(CpuOpponentTest, CountsQuestionsLeftAndJudgesUsefulness) {
    ControlPartida& c = LoadMatch(0);
    EXPECT_EQ(c.PreguntasRestantesCPU(), 18);
    for (std::string_view code : kQuestionCodes)
        EXPECT_FALSE(c.PreguntaSinFichas(std::string(code))) << code << " splits a full board";
    // Codes are matched exactly, including case and spaces. Every card says no to anything else,
    // so such a code cannot split the board and counts as useless.
    for (const char* odd : {"", "HairLong", " hairLong", "hairLong ", "nonsense"})
        EXPECT_TRUE(c.PreguntaSinFichas(odd)) << "'" << odd << "'";

    c.tiposPreguntas[0] = "";
    c.tiposPreguntas[1] = "   ";
    EXPECT_EQ(c.PreguntasRestantesCPU(), 16) << "blank after trimming counts as used";

    // With only long-haired candidates, "hairLong" gets yes from all and "hairShort" gets no from
    // all. Both kinds of agreement make a question useless.
    KeepOnly([](const auto& card) { return card.peloLongitud == "largo"; });
    EXPECT_TRUE(c.PreguntaSinFichas("hairShort"));
    EXPECT_TRUE(c.PreguntaSinFichas("hairLong"));
}

TEST_F(CpuOpponentTest, DrawIsUniformAmongUsefulUnusedQuestions) {
    ControlPartida& c = LoadMatch(0);
    PickSecrets(1, 2);  // card 1 has long hair
    ASSERT_EQ(c.personajePlayer->peloLongitud, "largo");
    // Makes the hair length codes useless while they stay in the list, so the draw has to pass
    // over both blank and useless entries.
    KeepOnly([](const auto& card) { return card.peloLongitud == "largo"; });
    std::array<std::string, 18> start = c.tiposPreguntas;
    start[9] = "";   // "eyesBlue", as if asked before
    start[13] = "";  // "accHat"
    // UsefulCodes looks only at the cards and knows nothing of used entries, so the two blanked
    // codes have to be taken out by hand.
    std::set<std::string> useful = UsefulCodes();
    useful.erase("eyesBlue");
    useful.erase("accHat");
    ASSERT_GE(useful.size(), 5u);
    ASSERT_FALSE(useful.contains("hairLong"));

    std::vector<bool> flags;
    for (const fichaAtributos* card : c.allCharsCPU)
        flags.push_back(card->descartadaPorCPU);
    // At least five useful codes at 200 trials each mean a thousand turns or more, each of which
    // writes to the log.
    SetLogToStderr(false);
    engine.random().Seed(42);
    const int per_code = 200;
    std::map<std::string, int> drawn;
    // Scaling the number of trials by the number of useful codes keeps the expected count per code
    // at 200.
    for (std::size_t trial = 0; trial < per_code * useful.size(); ++trial) {
        // The turn before flagged cards and blanked entries, so flags, count and question list are
        // all put back. Otherwise later trials would draw from fewer candidates and questions.
        for (std::size_t k = 0; k < flags.size(); ++k)
            c.allCharsCPU[k]->descartadaPorCPU = flags[k];
        c.DescartarFichasCPU("", false);
        c.tiposPreguntas = start;
        c.IniciarTurnoCPU();
        const std::vector<std::string> asked = AskedBetween(start, useful);
        ASSERT_EQ(asked.size(), 1u);
        ++drawn[asked[0]];
    }
    SetLogToStderr(true);
    // A draw that moved on from an unusable entry to the next useful one would double the share of
    // the code after each gap. The limits work out at 120 and 280.
    for (const std::string& code : useful) {
        // 200 expected; the bounds are more than four standard deviations away.
        EXPECT_GT(drawn[code], per_code * 6 / 10) << code;
        EXPECT_LT(drawn[code], per_code * 14 / 10) << code;
    }
}

TEST_F(CpuOpponentTest, TheLastCodeCanBeAskedAndAUselessOneNeverIs) {
    ControlPartida& c = LoadMatch(2);
    PickSecrets(5, 1);
    c.tiposPreguntas.fill("");
    // Index 17 is the last of the 18 entries, so a draw that left out the upper end could never
    // reach it.
    c.tiposPreguntas[17] = "otherSkinBlack";
    c.tiposPreguntas[2] = "hairBald";
    // With the bald cards gone, "hairBald" gets no from every candidate and becomes the useless
    // code of the pair.
    KeepOnly([](const auto& card) { return card.peloLongitud != "calvo"; });
    // Card 5 must still be a candidate, or the answers would contradict the flags.
    ASSERT_FALSE(c.personajePlayer->descartadaPorCPU);
    engine.random().Seed(3);
    c.IniciarTurnoCPU();
    EXPECT_EQ(c.tiposPreguntas[17], "");
    // Two entries are one question. If the draw hits "hairBald" first, it is blanked without being
    // logged and the turn draws again.
    ASSERT_EQ(c.logPreguntas.size(), 2u);
    EXPECT_NE(c.logPreguntas[0].find(Diccionario::ObtenerTextoPregunta("otherSkinBlack")),
              std::string::npos);
    // With a single candidate left, the next turn would name it without touching the question
    // list, and the useless code would go untested.
    ASSERT_GT(c.fichasRestantesCPU, 1);

    // Only the useless code is left: it is blanked when drawn and the computer names someone.
    c.IniciarTurnoCPU();
    EXPECT_EQ(c.tiposPreguntas[2], "");
    // Still the one answer from the first turn, so the second asked nothing.
    EXPECT_EQ(Calls("MostrarRespuesta"), 1);
    // Several candidates remain and the computer guesses among them, so a right and a wrong name
    // are both accepted.
    EXPECT_TRUE(Resolved());
}

TEST_F(CpuOpponentTest, NamesTheLastCandidateWithoutAsking) {
    ControlPartida& c = LoadMatch(1);
    PickSecrets(17, 3);
    const fichaAtributos* human = c.personajePlayer;
    // Compares addresses, which works because personajePlayer points at one of the cards in
    // allCharsCPU.
    KeepOnly([&](const auto& card) { return &card == human; });
    const auto questions = c.tiposPreguntas;
    c.IniciarTurnoCPU();
    EXPECT_EQ(Screen().calls, std::vector<std::string>{"ShowCPUResult()"});
    EXPECT_EQ(Banner(), "Your character is " + human->nombre + "!");
    // An untouched list shows that the last candidate is named before any question is drawn, not
    // after using up the useless ones.
    EXPECT_EQ(c.tiposPreguntas, questions);
    EXPECT_TRUE(c.logPreguntas.empty());
}

TEST_F(CpuOpponentTest, CandidatesNoQuestionTellsApartAreSettledByAGuessInTheSameTurn) {
    std::set<std::string> outcomes;
    for (int seed = 1; seed <= 12; ++seed) {
        SCOPED_TRACE(seed);
        ControlPartida& c = LoadMatch(0);
        PickSecrets(3, 1);
        fichaAtributos& twin = Card(c.tableroJugador, 7);
        // Assigning through the base reference copies only the CardAttributes part of the card.
        // The name is changed afterwards, so the banner tells which of the two was named.
        static_cast<CardAttributes&>(twin) = *c.personajePlayer;
        twin.nombre = "Gemela";
        KeepOnly([&](const auto& card) { return &card == c.personajePlayer || &card == &twin; });
        engine.random().Seed(static_cast<std::uint64_t>(seed));
        c.IniciarTurnoCPU();

        // No code can split two equal cards, so within this one turn each entry is drawn, found
        // useless and blanked until the list is used up.
        EXPECT_EQ(c.PreguntasRestantesCPU(), 0) << "every entry found useless";
        EXPECT_EQ(Calls("MostrarRespuesta"), 0);
        ASSERT_EQ(Screen().calls.size(), 1u);
        const bool named_human = Banner() == "Your character is " + c.personajePlayer->nombre + "!";
        EXPECT_TRUE(named_human || Banner() == "Your character is Gemela!") << Banner();
        // A wrong name loses for the computer as it would for a human.
        EXPECT_EQ(Screen().calls[0], named_human ? "ShowCPUResult()" : "ShowGameResult(true)");
        // A right name stores 2 and a wrong one 1. The next table loaded reads this value as its
        // starting turn.
        EXPECT_EQ(store().ReadInt("WHOSTARTS"), named_human ? 2 : 1);
        outcomes.insert(Screen().calls[0]);
    }
    // If both names are equally likely, twelve guesses all agree with a chance of 2 / 4096. The
    // seeds are fixed, so the result does not change from run to run.
    EXPECT_EQ(outcomes.size(), 2u) << "either twin can be named";
}

TEST_F(CpuOpponentTest, QuestionIsLoggedShownAndHeardLikeAHumanOne) {
    store().WriteString("LANGUAGE", "ES");
    std::set<bool> answers;
    for (int seed = 1; seed <= 8; ++seed) {
        SCOPED_TRACE(seed);
        ControlPartida& c = LoadMatch(0);
        PickSecrets(6, 1);
        engine.random().Seed(static_cast<std::uint64_t>(seed));
        LogCapture log;
        c.IniciarTurnoCPU();
        // The remaining questions are counted before this turn's entry is blanked, hence 18 and
        // not 17.
        EXPECT_TRUE(log.Contains("Preguntas restantes 18"));
        ASSERT_EQ(c.logPreguntas.size(), 2u);
        const std::string prefix = "Oponente: ";
        ASSERT_EQ(c.logPreguntas[0].rfind(prefix, 0), 0u) << c.logPreguntas[0];
        const std::string sentence = c.logPreguntas[0].substr(prefix.size());
        // The log holds only the sentence, so the code is found by turning each one into text and
        // comparing. This needs the language to be the same as during the turn.
        const auto code = std::find_if(kQuestionCodes.begin(), kQuestionCodes.end(), [&](auto q) {
            return Diccionario::ObtenerTextoPregunta(std::string(q)) == sentence;
        });
        ASSERT_NE(code, kQuestionCodes.end()) << sentence;
        // Worked out from the human's card without the controller; the logged word, the shown
        // answer and the sound must all agree with it.
        const bool answer = AnswerQuestion(*code, *c.personajePlayer);
        const std::string word = answer ? "Sí" : "No";
        EXPECT_EQ(c.logPreguntas[1], word);
        EXPECT_EQ(c.lastLogSaved, 2);
        EXPECT_EQ(Screen().calls.back(), "MostrarRespuesta(" + sentence + ", " + word + ")");
        EXPECT_EQ(Screen().sounds,
                  std::vector<MatchSound>{answer ? MatchSound::Correct : MatchSound::Incorrect});
        answers.insert(answer);
    }
    EXPECT_EQ(answers.size(), 2u) << "both answers seen";
}

TEST_F(CpuOpponentTest, DoesNothingWithoutTheHumansCardOrOffItsTurn) {
    for (bool with_card : {false, true}) {
        ControlPartida& c = LoadMatch(0);
        if (with_card) {
            PickSecrets(1, 2);
            // The first pass has no secret card, the second has one but is on the human's turn.
            // Other tests here never set turnoDe, so they rely on LoadMatch leaving the computer
            // on turn.
            c.turnoDe = 1;
        }
        const auto questions = c.tiposPreguntas;
        LogCapture log;
        c.IniciarTurnoCPU();
        EXPECT_TRUE(Screen().calls.empty());
        EXPECT_EQ(c.tiposPreguntas, questions);
        EXPECT_EQ(c.fichasRestantesCPU, 24);
        EXPECT_TRUE(c.logPreguntas.empty());
        EXPECT_TRUE(log.Contains(with_card ? "started on turn 1" : "no secret card"));
    }
}

}  // namespace
}  // namespace fd
