#pragma once

#include <cstdint>
#include <vector>

#include "platform/engine.h"

namespace fd::bench {

/// What one game of the computer against a truthful human showed.
struct SelfPlayGame {
    int questions = 0;                 // questions the computer asked before naming a character
    int candidates_left = 0;           // candidates it still had when it named one
    bool resolved = false;             // whether it named one within the turn cap
    std::vector<double> turn_seconds;  // the duration of every computer turn, the naming included
};

/// Loads room1 on `board` with the human's secret card `secret` (1 to 24), seeds the random
/// source with `seed` and plays computer turns through `IniciarTurnoCPU` until it names one.
SelfPlayGame PlaySelfPlayGame(Engine& engine, int board, int secret, std::uint64_t seed);

}  // namespace fd::bench
