/*
 * Checks whether a loaded roster makes a playable game and gathers each problem as a sentence.
 * `ValidateRoster` first checks the header and the numbering, then each card by itself, then pairs
 * of cards, and last how the whole cast answers the questions. The checks append to one shared
 * list instead of stopping, so a single run can report many problems. The question checks share a
 * table with one row of answers per card, in the order of `roster.cards`.
 */
#include <algorithm>
#include <array>
#include <cctype>
#include <string_view>

#include "content/roster/roster.h"
#include "shared/question_codes.h"

namespace fd {
namespace {

using Problems = std::vector<std::string>;
using Answers = std::array<bool, kQuestionCodes.size()>;

// Names longer than this crowd the card label and the result texts.
constexpr std::size_t kMaxNameLength = 8;

std::string Label(const RosterCard& card) {
    return "card " + std::to_string(card.number) + " (" + card.attributes.nombre + ")";
}

std::string Quoted(std::string_view text) {
    return "\"" + std::string(text) + "\"";
}

std::string ExpectedFolder(int board) {
    return board == 0 ? "default" : std::to_string(board);
}

void CheckHeader(const Roster& roster, Problems& problems) {
    // The folder is compared only for a valid board number, as no folder can be expected for any
    // other.
    if (roster.board < 0 || roster.board >= kRosterBoardCount) {
        problems.push_back("board " + std::to_string(roster.board) + " is not one of 0 to " +
                           std::to_string(kRosterBoardCount - 1));
    } else if (roster.folder != ExpectedFolder(roster.board)) {
        problems.push_back("board " + std::to_string(roster.board) + " keeps its pictures in " +
                           Quoted(ExpectedFolder(roster.board)) + ", not " + Quoted(roster.folder));
    }
    if (roster.title.empty())
        problems.push_back("the roster has no title");
}

void CheckNumbers(const Roster& roster, Problems& problems) {
    if (roster.cards.size() != kRosterCardCount) {
        problems.push_back("the roster has " + std::to_string(roster.cards.size()) +
                           " cards, not " + std::to_string(kRosterCardCount));
    }
    // Indexed by card number, so slot 0 stays unused. Each slot points at the first card that
    // claimed the number.
    std::array<const RosterCard*, kRosterCardCount + 1> owner{};
    for (const RosterCard& card : roster.cards) {
        // The range test must come first, as the branches after it use the number as an index.
        if (card.number < 1 || card.number > kRosterCardCount) {
            problems.push_back(Label(card) + " has a number outside 1 to " +
                               std::to_string(kRosterCardCount));
        } else if (owner[card.number]) {
            // The first owner stays, so a third card with the number is also reported against the
            // first.
            problems.push_back(Label(card) + " has the same number as " +
                               Label(*owner[card.number]));
        } else {
            owner[card.number] = &card;
        }
    }
    // Numbers 1 to 23 with 23 used twice pass the size check, yet give two problems: the repeated
    // 23 and the missing 24.
    for (int number = 1; number <= kRosterCardCount; ++number) {
        if (!owner[number])
            problems.push_back("no card has number " + std::to_string(number));
    }
}

// Tests fixed ASCII ranges, so the result does not depend on the locale; accented letters, spaces
// and digits are refused. The empty test comes first because `front` needs a character.
bool IsPlainName(const std::string& name) {
    auto is_letter = [](char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); };
    return !name.empty() && name.front() >= 'A' && name.front() <= 'Z' &&
           std::all_of(name.begin(), name.end(), is_letter);
}

void CheckName(const RosterCard& card, Problems& problems) {
    const std::string& name = card.attributes.nombre;
    if (!IsPlainName(name)) {
        // The length is measured only for plain names, where one byte is one letter.
        problems.push_back(Label(card) +
                           " needs a name of plain letters A to Z starting with a capital");
    } else if (name.size() > kMaxNameLength) {
        problems.push_back(Label(card) + " has a name longer than " +
                           std::to_string(kMaxNameLength) + " letters");
    }
}

std::string Lowered(std::string text) {
    // `std::tolower` is undefined for negative values, which a plain char can hold, hence the cast
    // to unsigned char.
    for (char& c : text)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

// The match is exact, so a difference in case or a stray space counts as a wrong value. The
// message lists the allowed values in the order given.
void CheckValue(const RosterCard& card, const char* field, const std::string& value,
                std::initializer_list<std::string_view> allowed, Problems& problems) {
    if (std::find(allowed.begin(), allowed.end(), value) != allowed.end())
        return;
    std::string list;
    for (std::string_view option : allowed)
        list += (list.empty() ? "" : ", ") + Quoted(option);
    problems.push_back(Label(card) + " has " + field + " " + Quoted(value) + ", not one of " +
                       list);
}

void CheckValues(const RosterCard& card, Problems& problems) {
    const CardAttributes& a = card.attributes;
    CheckValue(card, "peloColor", a.peloColor, {"marron", "negro", "amarillo", "naranja"},
               problems);
    CheckValue(card, "peloLongitud", a.peloLongitud, {"largo", "corto", "calvo"}, problems);
    CheckValue(card, "colorOjos", a.colorOjos, {"marron", "verde", "azul"}, problems);
    CheckValue(card, "colorPiel", a.colorPiel, {"blanco", "negro"}, problems);
}

// Compares everything in the tuple and leaves the name out on purpose, as no look depends on it.
// An attribute added to the cards must be added here too, or cards that differ only in it are
// reported as alike.
bool SameLooks(const CardAttributes& a, const CardAttributes& b) {
    auto looks = [](const CardAttributes& c) {
        return std::tie(c.peloColor, c.peloLongitud, c.colorOjos, c.colorPiel, c.tieneGafas,
                        c.tienePendientes, c.tieneBarba, c.tieneBigote, c.tieneSombrero,
                        c.tieneAccesorioPelo);
    };
    return looks(a) == looks(b);
}

// Names must differ ignoring case, as a named guess is compared in lower case; looks must differ
// or no question could tell the two apart.
void CheckPairsOfCards(const Roster& roster, Problems& problems) {
    const auto& cards = roster.cards;
    for (std::size_t i = 0; i < cards.size(); ++i) {
        // With j below i each pair is compared once and no card with itself.
        for (std::size_t j = 0; j < i; ++j) {
            const CardAttributes& a = cards[i].attributes;
            const CardAttributes& b = cards[j].attributes;
            // Empty names are skipped, since `CheckName` already reports each of them.
            if (!a.nombre.empty() && Lowered(a.nombre) == Lowered(b.nombre))
                problems.push_back(Label(cards[i]) + " has the same name as " + Label(cards[j]));
            if (SameLooks(a, b))
                problems.push_back(Label(cards[i]) + " looks exactly like " + Label(cards[j]));
        }
    }
}

// Answer `q` belongs to `kQuestionCodes[q]`; the checks below rely on this shared index.
Answers AnswersOf(const CardAttributes& card) {
    Answers answers{};
    for (std::size_t q = 0; q < kQuestionCodes.size(); ++q)
        answers[q] = AnswerQuestion(kQuestionCodes[q], card);
    return answers;
}

void CheckQuestionsSplit(const std::vector<Answers>& answers, Problems& problems) {
    for (std::size_t q = 0; q < kQuestionCodes.size(); ++q) {
        auto yes = std::count_if(answers.begin(), answers.end(), [q](auto& a) { return a[q]; });
        // A question that all cards answer alike tells a player nothing. With 24 cards, counts of
        // 0 and 24 are reported here, while 1 and 23 are left to `Isolation`. Without cards the
        // count is 0, so each question is reported.
        if (yes == 0 || yes == static_cast<long>(answers.size())) {
            problems.push_back(std::string("every card answers ") + (yes ? "yes" : "no") + " to " +
                               Quoted(kQuestionCodes[q]));
        }
    }
}

std::string Answered(std::size_t q, bool yes) {
    return (yes ? "yes to " : "no to ") + Quoted(kQuestionCodes[q]);
}

// How many cards give card `c`'s answers to questions q1 and q2 (q1 == q2 asks one question).
long Alike(const std::vector<Answers>& answers, std::size_t c, std::size_t q1, std::size_t q2) {
    // Card `c` matches itself, so the count is at least 1, and exactly 1 means that no other card
    // shares these answers.
    return std::count_if(answers.begin(), answers.end(), [&](const Answers& other) {
        return other[q1] == answers[c][q1] && other[q2] == answers[c][q2];
    });
}

// A card that one or two questions single out lets the game end almost at once.
std::string Isolation(const std::vector<Answers>& answers, std::size_t c) {
    // Single questions are tried before pairs, so the shortest way to single the card out is the
    // one reported. The search ends at the first hit and gives at most one reason per card.
    const std::size_t n = kQuestionCodes.size();
    for (std::size_t q = 0; q < n; ++q) {
        if (Alike(answers, c, q, q) == 1)
            return Answered(q, answers[c][q]);
    }
    for (std::size_t q1 = 0; q1 < n; ++q1) {
        // Starting after q1 skips q1 with itself, already covered above, and the same pair in
        // reverse.
        for (std::size_t q2 = q1 + 1; q2 < n; ++q2) {
            if (Alike(answers, c, q1, q2) == 1)
                return Answered(q1, answers[c][q1]) + " and " + Answered(q2, answers[c][q2]);
        }
    }
    // Empty means that no one or two questions isolate the card; the caller tests for this.
    return "";
}

void CheckNoCardSingledOut(const Roster& roster, const std::vector<Answers>& answers,
                           Problems& problems) {
    for (std::size_t c = 0; c < answers.size(); ++c) {
        // Row `c` of the answers must belong to `roster.cards[c]`, or the wrong card would be
        // named.
        if (std::string how = Isolation(answers, c); !how.empty())
            problems.push_back(Label(roster.cards[c]) + " is the only card that answers " + how);
    }
}

}  // namespace

std::vector<std::string> ValidateRoster(const Roster& roster) {
    Problems problems;
    CheckHeader(roster, problems);
    CheckNumbers(roster, problems);
    std::vector<Answers> answers;
    for (const RosterCard& card : roster.cards) {
        CheckName(card, problems);
        CheckValues(card, problems);
        // Added for each card, even one with problems, so that rows and cards keep the same index.
        answers.push_back(AnswersOf(card.attributes));
    }
    CheckPairsOfCards(roster, problems);
    CheckQuestionsSplit(answers, problems);
    CheckNoCardSingledOut(roster, answers, problems);
    return problems;
}

}  // namespace fd
