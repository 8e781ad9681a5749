#pragma once

#include <cstddef>
#include <random>

#include "content/roster/roster.h"

namespace fd {

/// How many questions a computer opponent asking random useful questions needed on one board.
struct CpuGameStats {
    int games = 0;
    int fewest = 0;
    int most = 0;
    double average = 0;
    double share_four_to_eight = 0;  // fraction of games that took 4 to 8 questions
};

/// Plays one game against secret card `secret` (an index into the roster's cards, at most 64
/// of them): each turn asks a random unused question that splits the remaining cards, until one
/// card is left or no question splits them; returns the number of questions asked.
int CountCpuQuestions(const Roster& roster, std::size_t secret, std::mt19937& random);

/// Plays `games_per_card` games against every card with a random source seeded by `seed`.
CpuGameStats SimulateCpuGames(const Roster& roster, unsigned seed, int games_per_card);

}  // namespace fd
