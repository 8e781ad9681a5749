#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "shared/card_attributes.h"

namespace fd {

/// Number of board designs, each with its own roster file.
inline constexpr int kRosterBoardCount = 3;

/// Number of character cards on every board.
inline constexpr int kRosterCardCount = 24;

/// One character of a roster: its card number on the board (1 to 24) and its authored data.
struct RosterCard {
    int number = 0;
    CardAttributes attributes;
};

/// The cast of one board design: the same 24 characters under the same numbers on both boards.
struct Roster {
    int board = 0;
    std::string folder;  // picture folder under "chars/": "default" for board 0, else the number
    std::string title;
    std::vector<RosterCard> cards;
};

/// Reads a roster file; logs the reason and returns nothing on a missing file, bad JSON or a
/// missing or mistyped field. Loading does not judge the content: see ValidateRoster.
std::optional<Roster> LoadRoster(const std::filesystem::path& path);

/// Every content problem of `roster` as a readable sentence naming the card by number and name;
/// empty when the roster is fit to play.
std::vector<std::string> ValidateRoster(const Roster& roster);

/// The roster file of board `board`, found in the asset folders like every other asset.
std::filesystem::path RosterPath(int board);

}  // namespace fd
