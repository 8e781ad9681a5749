/*
 * Checks that the roster validator finds each kind of fault and names the cards involved. A table
 * pairs a small change to a valid roster with fragments of the message it must cause. For each
 * entry the test copies the valid roster, applies the change, fills card labels into the fragments
 * and looks for one problem line that holds them all. A separate test runs the validator on a
 * roster without cards.
 */
#include <algorithm>
#include <functional>
#include <regex>

#include <gtest/gtest.h>

#include "content/roster/roster.h"

namespace fd {
namespace {

// Has to match the way the validator writes a card, such as "card 7 (Ana)", or no expected line is
// found.
std::string Label(const RosterCard& card) {
    return "card " + std::to_string(card.number) + " (" + card.attributes.nombre + ")";
}

// "{7}" in an expected fragment stands for the label of the seventh card of the broken roster.
std::string WithLabels(const std::string& fragment, const Roster& roster) {
    // Captures the digits between the braces; static, so the pattern is compiled only once.
    static const std::regex placeholder(R"(\{(\d+)\})");
    std::string out;
    auto last = fragment.cbegin();
    // `last` marks the end of the text already copied. For "{7} has the same number as {3}" the
    // loop adds the label of the seventh card, then the words between, then the label of the
    // third; the return adds what follows the last placeholder.
    for (std::sregex_iterator it(fragment.begin(), fragment.end(), placeholder), end; it != end;
         ++it) {
        out.append(last, (*it)[0].first);
        // Placeholders count positions from 1, not card numbers, hence the minus 1. at() throws if
        // the broken roster has no such position.
        out += Label(roster.cards.at(std::stoul((*it)[1].str()) - 1));
        last = (*it)[0].second;
    }
    return out.append(last, fragment.cend());
}

// Sets the flag on the cards at these positions, counted from 1, and clears it on all others; an
// empty list clears it everywhere.
void OnlyCardsWith(Roster& roster, bool CardAttributes::*flag, std::vector<int> positions) {
    for (std::size_t i = 0; i < roster.cards.size(); ++i) {
        const bool on =
            std::find(positions.begin(), positions.end(), int(i) + 1) != positions.end();
        roster.cards[i].attributes.*flag = on;
    }
}

struct BrokenRoster {
    const char* fault;
    std::function<void(Roster&)> breaks;
    std::vector<std::string> expected;  // fragments of one problem line
};

// The changes reach as far as cards[23], so they need a full roster of 24 cards. Two entries make
// the same change, giving card 7 the number 3, because it must cause two problems: a repeated
// number and a missing 7.
const std::vector<BrokenRoster>& Cases() {
    static const std::vector<BrokenRoster> cases = {
        {"unlisted hair colour",
         [](Roster& r) { r.cards[4].attributes.peloColor = "rubio"; },
         {"{5} has peloColor \"rubio\", not one of \"marron\""}},
        {"empty skin",
         [](Roster& r) { r.cards[2].attributes.colorPiel = ""; },
         {"{3} has colorPiel \"\""}},
        {"value in capitals",
         [](Roster& r) { r.cards[0].attributes.peloLongitud = "Largo"; },
         {"{1} has peloLongitud \"Largo\""}},
        {"repeated number",
         [](Roster& r) { r.cards[6].number = 3; },
         {"{7} has the same number as {3}"}},
        {"missing number", [](Roster& r) { r.cards[6].number = 3; }, {"no card has number 7"}},
        {"number past the board",
         [](Roster& r) { r.cards[23].number = 25; },
         {"{24} has a number outside 1 to 24"}},
        {"card missing",
         [](Roster& r) { r.cards.pop_back(); },
         {"the roster has 23 cards, not 24"}},
        {"names equal ignoring case",
         [](Roster& r) {
             // The tenth card gets the second card's name in capitals, so the two differ in case
             // only.
             std::string name = r.cards[1].attributes.nombre;
             std::transform(name.begin(), name.end(), name.begin(), ::toupper);
             r.cards[9].attributes.nombre = name;
         },
         {"{10} has the same name as {2}"}},
        {"accented name",
         [](Roster& r) { r.cards[3].attributes.nombre = "Jos\xc3\xa9"; },
         {"{4} needs a name of plain letters"}},
        {"name with a blank",
         [](Roster& r) { r.cards[3].attributes.nombre = "Ana "; },
         {"{4} needs a name of plain letters"}},
        {"empty name",
         [](Roster& r) { r.cards[3].attributes.nombre = ""; },
         {"{4} needs a name of plain letters"}},
        {"long name",
         [](Roster& r) { r.cards[3].attributes.nombre = "Maximilian"; },
         {"{4} has a name longer than 8 letters"}},
        {"look-alikes",
         [](Roster& r) {
             // The sixth card keeps its own name, so that only its looks repeat and not its name
             // as well.
             const std::string name = r.cards[5].attributes.nombre;
             r.cards[5].attributes = r.cards[0].attributes;
             r.cards[5].attributes.nombre = name;
         },
         {"{6} looks exactly like {1}"}},
        {"nobody wears glasses",
         [](Roster& r) { OnlyCardsWith(r, &CardAttributes::tieneGafas, {}); },
         {"every card answers no to \"accGlasses\""}},
        {"one hat on the board",
         [](Roster& r) { OnlyCardsWith(r, &CardAttributes::tieneSombrero, {8}); },
         {"{8} is the only card that answers yes to \"accHat\""}},
        {"one card without a beard",
         [](Roster& r) {
             std::vector<int> all(24);
             for (int i = 0; i < 24; ++i)
                 all[i] = i + 1;
             // Index 11 holds position 12, so the twelfth card alone is left without a beard.
             all.erase(all.begin() + 11);
             OnlyCardsWith(r, &CardAttributes::tieneBarba, all);
         },
         {"{12} is the only card that answers no to \"otherBeard\""}},
        {"two questions single a card out",
         [](Roster& r) {
             // Each question alone has two cards that answer yes, so neither singles one out. Only
             // card 2 answers yes to both.
             OnlyCardsWith(r, &CardAttributes::tieneGafas, {1, 2});
             OnlyCardsWith(r, &CardAttributes::tieneSombrero, {2, 3});
         },
         {"{2} is the only card that answers ", " and "}},
        {"wrong picture folder",
         [](Roster& r) { r.folder = "1"; },
         {"board 0 keeps its pictures in \"default\", not \"1\""}},
        {"board past the last", [](Roster& r) { r.board = 3; }, {"board 3 is not one of 0 to 2"}},
        {"no title", [](Roster& r) { r.title.clear(); }, {"the roster has no title"}},
    };
    return cases;
}

bool HasLineWithAll(const std::vector<std::string>& problems,
                    const std::vector<std::string>& fragments) {
    // All fragments must be in the same line; finding them spread over several problems does not
    // count.
    return std::any_of(problems.begin(), problems.end(), [&](const std::string& line) {
        return std::all_of(fragments.begin(), fragments.end(),
                           [&](const std::string& f) { return line.find(f) != std::string::npos; });
    });
}

TEST(ValidateRoster, NamesTheCardOfEachFault) {
    const auto base = LoadRoster(RosterPath(0));
    ASSERT_TRUE(base);
    // The starting roster must have no problems, or a reported one could not be put down to the
    // change.
    ASSERT_TRUE(ValidateRoster(*base).empty());
    for (const BrokenRoster& test : Cases()) {
        SCOPED_TRACE(test.fault);
        // A fresh copy keeps the changes of one case out of the next.
        Roster roster = *base;
        test.breaks(roster);
        // Labels are taken after the change, since the validator prints the names and numbers of
        // the broken roster.
        std::vector<std::string> expected;
        for (const std::string& fragment : test.expected)
            expected.push_back(WithLabels(fragment, roster));
        const auto problems = ValidateRoster(roster);
        // Other problems may be reported too, as one change can break several rules.
        EXPECT_TRUE(HasLineWithAll(problems, expected))
            << "wanted: " << expected.front() << "\ngot:\n"
            << ::testing::PrintToString(problems);
    }
}

TEST(ValidateRoster, EmptyRosterReportsWithoutCrashing) {
    const auto problems = ValidateRoster(Roster{});
    EXPECT_TRUE(HasLineWithAll(problems, {"the roster has 0 cards, not 24"}));
    // The search for missing numbers must run up to 24 even when there is no card at all.
    EXPECT_TRUE(HasLineWithAll(problems, {"no card has number 24"}));
}

}  // namespace
}  // namespace fd
