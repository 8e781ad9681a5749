/*
 * Builds Markdown tables that show how evenly each question divides the cards of each roster and
 * how long a computer opponent needs to find a card. The first table has a row per question and a
 * column per roster; the second reuses the same columns for simulated game figures. The simulation
 * is seeded with a constant, so the same rosters give the same text on the same build.
 */
#include "roster_split_table.h"

#include <algorithm>
#include <cstdio>
#include <sstream>

#include "cpu_game_simulation.h"
#include "shared/question_codes.h"

namespace fd {
namespace {

constexpr unsigned kSimulationSeed = 20240601;
constexpr int kGamesPerCard = 200;

// Makes one cell: 9 matching cards out of 24 read "9 yes / 15 no".
std::string Split(const Roster& roster, std::string_view code) {
    auto yes = std::count_if(roster.cards.begin(), roster.cards.end(), [&](const RosterCard& c) {
        return AnswerQuestion(code, c.attributes);
    });
    const auto no = static_cast<long>(roster.cards.size()) - yes;
    return std::to_string(yes) + " yes / " + std::to_string(no) + " no";
}

// `format` must take exactly one double; text beyond 31 characters is cut off.
std::string Fixed(double value, const char* format) {
    char text[32];
    std::snprintf(text, sizeof text, format, value);
    return text;
}

// Row(out, "a", {"b", "c"}) writes "| a | b | c |" and a line break.
void Row(std::ostringstream& out, const std::string& first, const std::vector<std::string>& rest) {
    out << "| " << first;
    for (const std::string& cell : rest)
        out << " | " << cell;
    out << " |\n";
}

}  // namespace

std::string SplitTableMarkdown(const std::vector<Roster>& rosters) {
    std::ostringstream out;
    std::vector<std::string> header, rule;
    for (const Roster& roster : rosters) {
        header.push_back(roster.title + " (board " + std::to_string(roster.board) + ")");
        rule.push_back("---");
    }
    Row(out, "Question", header);
    Row(out, "---", rule);
    for (std::string_view code : kQuestionCodes) {
        std::vector<std::string> cells;
        for (const Roster& roster : rosters)
            cells.push_back(Split(roster, code));
        Row(out, "`" + std::string(code) + "`", cells);
    }
    std::vector<std::string> average, range, typical;
    for (const Roster& roster : rosters) {
        // Each roster starts again from the same seed, so its figures do not depend on the rosters
        // before it.
        const CpuGameStats stats = SimulateCpuGames(roster, kSimulationSeed, kGamesPerCard);
        average.push_back(Fixed(stats.average, "%.2f"));
        range.push_back(std::to_string(stats.fewest) + " to " + std::to_string(stats.most));
        // The share is a fraction: 0.87 is printed as 87%.
        typical.push_back(Fixed(100 * stats.share_four_to_eight, "%.0f%%"));
    }
    out << "\n";
    Row(out, "Computer opponent, " + std::to_string(kGamesPerCard) + " games per secret card",
        header);
    Row(out, "---", rule);
    Row(out, "Questions per game, average", average);
    Row(out, "Questions per game, fewest to most", range);
    Row(out, "Games taking 4 to 8 questions", typical);
    return out.str();
}

}  // namespace fd
