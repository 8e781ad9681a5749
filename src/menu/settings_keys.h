#pragma once

#include <string>

namespace fd::keys {

// Every stored key, spelled once. Keys are case-sensitive.
inline constexpr const char* kLanguage = "LANGUAGE";
inline constexpr const char* kPlayers = "PLAYERS";
inline constexpr const char* kWhoStarts = "WHOSTARTS";
inline constexpr const char* kBoard = "BOARD";
inline constexpr const char* kP1Color = "P1C";
inline constexpr const char* kP2Color = "P2C";
inline constexpr const char* kCoins = "COINS";
inline constexpr const char* kGamesDone = "GAMES_DONE";
inline constexpr const char* kNextChest = "NEXT_CHEST";
inline constexpr const char* kInstallDate = "INSTALLDATE";
inline constexpr const char* kRateScore = "RATESCORE";
inline constexpr const char* kMusic = "MUSIC";
inline constexpr const char* kSfx = "SFX";
inline constexpr const char* kRewardStatus = "REWARD_STATUS";
inline constexpr const char* kRewardType = "REWARD_TYPE";
inline constexpr const char* kHelp1 = "HELP1";
inline constexpr const char* kHelp2 = "HELP2";
inline constexpr const char* kAssistant = "ASSISTANT";

/// Number of board designs and of palette colours.
inline constexpr int kBoardCount = 3;
inline constexpr int kColorCount = 14;

/// "BOARD_" + n: whether board n is owned.
inline std::string BoardOwned(int board) {
    return "BOARD_" + std::to_string(board);
}
/// "BOARD_COLOR_" + n: whether player colour n is owned (despite the prefix, not a board).
inline std::string ColorOwned(int color) {
    return "BOARD_COLOR_" + std::to_string(color);
}
/// "P" + side + "C": the palette index of a side's colour.
inline std::string PlayerColor(int side) {
    return "P" + std::to_string(side) + "C";
}
/// "HELP" + side: whether a side has had its hint in this match.
inline std::string Help(int side) {
    return "HELP" + std::to_string(side);
}

}  // namespace fd::keys
