// Prints the generated part of docs/rosters.md from the shipped rosters.
#include <cstdio>

#include "content/roster/roster.h"
#include "roster_split_table.h"

int main() {
    std::vector<fd::Roster> rosters;
    for (int board = 0; board < fd::kRosterBoardCount; ++board) {
        auto roster = fd::LoadRoster(fd::RosterPath(board));
        if (!roster)
            return 1;
        rosters.push_back(*roster);
    }
    std::printf("%s\n%s%s\n", fd::kSplitTableBegin, fd::SplitTableMarkdown(rosters).c_str(),
                fd::kSplitTableEnd);
    return 0;
}
