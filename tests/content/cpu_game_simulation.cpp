/*
 * Plays the guessing side of the game with random questions and sums up how many each game took.
 * Questions are first turned into bit masks of the cards that answer yes, so a game is just the
 * narrowing of one mask of remaining cards. A simulation builds the masks once and draws from one
 * generator in sequence, so its result depends on the seed and the order of games.
 */
#include "cpu_game_simulation.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <vector>

#include "shared/question_codes.h"

namespace fd {
namespace {

using CardSet = std::uint64_t;  // bit i stands for card index i; a board has 24 cards

std::vector<CardSet> YesSets(const Roster& roster) {
    std::vector<CardSet> yes;
    for (std::string_view code : kQuestionCodes) {
        CardSet set = 0;
        for (std::size_t i = 0; i < roster.cards.size(); ++i)
            set |= CardSet{AnswerQuestion(code, roster.cards[i].attributes)} << i;
        yes.push_back(set);
    }
    return yes;
}

int PlayGame(const std::vector<CardSet>& yes, std::size_t cards, std::size_t secret,
             std::mt19937& random) {
    CardSet alive = (CardSet{1} << cards) - 1;
    std::vector<CardSet> unused = yes;
    int asked = 0;
    while (std::popcount(alive) > 1) {
        // A question that no longer splits the remaining cards cannot split a smaller group of
        // them either, so it is dropped for good.
        std::erase_if(unused, [&](CardSet q) { return (q & alive) == 0 || (q & alive) == alive; });
        if (unused.empty())
            break;
        std::uniform_int_distribution<std::size_t> pick(0, unused.size() - 1);
        const auto chosen = unused.begin() + static_cast<std::ptrdiff_t>(pick(random));
        const CardSet question = *chosen;
        unused.erase(chosen);
        ++asked;
        // The secret card's own bit is the answer, so that card always stays in. With alive 1111,
        // question 0011 and secret 2 the answer is no, and 1100 remains.
        alive &= (question >> secret) & 1 ? question : ~question;
    }
    return asked;
}

}  // namespace

int CountCpuQuestions(const Roster& roster, std::size_t secret, std::mt19937& random) {
    return PlayGame(YesSets(roster), roster.cards.size(), secret, random);
}

CpuGameStats SimulateCpuGames(const Roster& roster, unsigned seed, int games_per_card) {
    const std::vector<CardSet> yes = YesSets(roster);
    std::mt19937 random(seed);
    CpuGameStats stats;
    int total = 0;
    int four_to_eight = 0;
    for (std::size_t secret = 0; secret < roster.cards.size(); ++secret) {
        for (int game = 0; game < games_per_card; ++game) {
            const int asked = PlayGame(yes, roster.cards.size(), secret, random);
            // fewest starts at 0, which std::min would never leave, so the first game sets it
            // outright.
            stats.fewest = stats.games == 0 ? asked : std::min(stats.fewest, asked);
            stats.most = std::max(stats.most, asked);
            total += asked;
            four_to_eight += asked >= 4 && asked <= 8;
            ++stats.games;
        }
    }
    if (stats.games > 0) {
        stats.average = static_cast<double>(total) / stats.games;
        stats.share_four_to_eight = static_cast<double>(four_to_eight) / stats.games;
    }
    return stats;
}

}  // namespace fd
