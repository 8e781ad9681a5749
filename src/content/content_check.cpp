/*
 * Checks, board by board, that the roster loads and that its portraits can be found. Problems that
 * leave a board unplayable are returned as sentences; lesser ones, such as a failed validation or
 * a single absent picture, only reach the log.
 */
#include "content/content_check.h"

#include <optional>

#include "content/roster/roster.h"
#include "platform/asset_store.h"
#include "platform/log.h"

namespace fd {
namespace {

// Has no extension; the lookup tries .png and .jpg.
std::string PortraitPath(const Roster& roster, int number) {
    return "chars/" + roster.folder + "/Materials/" + std::to_string(number);
}

// A few missing portraits are drawn plain and logged; none at all means the pictures were never
// made or installed, and every card would be a blank box.
std::optional<std::string> MissingPortraits(const AssetStore& assets, const Roster& roster) {
    int found = 0;
    for (const RosterCard& card : roster.cards) {
        if (assets.Resolve(PortraitPath(roster, card.number), {".png", ".jpg"}))
            ++found;
        else
            Log("content: no portrait " + PortraitPath(roster, card.number));
    }
    // One portrait is enough to pass. A roster without cards passes too, as it has no pictures to
    // miss.
    if (found > 0 || roster.cards.empty())
        return std::nullopt;
    return "no portraits for board " + std::to_string(roster.board) + " under chars/" +
           roster.folder + "/Materials";
}

}  // namespace

std::vector<std::string> MissingGameContent(const AssetStore& assets) {
    std::vector<std::string> missing;
    for (int board = 0; board < kRosterBoardCount; ++board) {
        const std::filesystem::path path = RosterPath(board);
        const std::optional<Roster> roster = LoadRoster(path);
        if (!roster) {
            missing.push_back("the roster of board " + std::to_string(board) + ", " +
                              path.string() + ", is missing or broken");
            // With no roster there is nothing to validate and no folder to look in, so the check
            // moves on to the next board.
            continue;
        }
        for (const std::string& problem : ValidateRoster(*roster))
            Log("content: " + path.string() + ": " + problem);
        if (auto portraits = MissingPortraits(assets, *roster))
            missing.push_back(*portraits);
    }
    return missing;
}

}  // namespace fd
