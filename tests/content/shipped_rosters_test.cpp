/*
 * Loads every board's roster through its path and checks three things: that it validates, that
 * simulated games against it last a suitable number of questions, and that the table in
 * docs/rosters.md equals the one generated now. All tests get their rosters from one helper that
 * reads them afresh, so a board that fails to load fails each test that asks for them.
 */
#include <fstream>
#include <sstream>

#include <gtest/gtest.h>

#include "content/roster/roster.h"
#include "cpu_game_simulation.h"
#include "roster_split_table.h"

namespace fd {
namespace {

// A board that fails to load is reported and left out, which moves later ones up: without board 1,
// index 1 would hold board 2. Callers that index by board must check the size first.
std::vector<Roster> ShippedRosters() {
    std::vector<Roster> rosters;
    for (int board = 0; board < kRosterBoardCount; ++board) {
        auto roster = LoadRoster(RosterPath(board));
        EXPECT_TRUE(roster) << RosterPath(board);
        if (roster)
            rosters.push_back(*roster);
    }
    return rosters;
}

TEST(ShippedRosters, EveryBoardLoadsAndValidates) {
    const auto rosters = ShippedRosters();
    ASSERT_EQ(rosters.size(), static_cast<std::size_t>(kRosterBoardCount));
    for (int board = 0; board < kRosterBoardCount; ++board) {
        SCOPED_TRACE(RosterPath(board));
        EXPECT_EQ(rosters[board].board, board);
        for (const std::string& problem : ValidateRoster(rosters[board]))
            ADD_FAILURE() << problem;
    }
}

// The computer opponent should need a handful of questions: never two, rarely very many.
TEST(ShippedRosters, ComputerOpponentGamesHaveAGoodLength) {
    for (const Roster& roster : ShippedRosters()) {
        SCOPED_TRACE(roster.title);
        const CpuGameStats stats = SimulateCpuGames(roster, 7, 100);
        EXPECT_GE(stats.fewest, 3);
        EXPECT_GE(stats.average, 4.0);
        EXPECT_LE(stats.average, 8.0);
        EXPECT_GE(stats.share_four_to_eight, 0.75);
    }
}

TEST(ShippedRosters, DocsShowTheCurrentSplits) {
    std::ifstream file(std::string(FACEDOWN_SOURCE_DIR) + "/docs/rosters.md");
    std::stringstream text;
    text << file.rdbuf();
    const std::string doc = text.str();
    const auto begin = doc.find(kSplitTableBegin);
    const auto end = doc.find(kSplitTableEnd);
    // The positions below are computed from both markers, so a missing one has to end the test
    // here.
    ASSERT_NE(begin, std::string::npos);
    ASSERT_NE(end, std::string::npos);
    // Skips the marker and the one character that follows it.
    const auto body = begin + std::string(kSplitTableBegin).size() + 1;
    EXPECT_EQ(doc.substr(body, end - body), SplitTableMarkdown(ShippedRosters()))
        << "docs/rosters.md is out of date: paste in the output of tests/content/"
           "roster_split_table from the build folder";
}

}  // namespace
}  // namespace fd
