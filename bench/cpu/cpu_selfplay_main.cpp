// Plays the computer opponent against every secret card of every board design, many seeds
// each, through the real match scene, and prints how many questions it needs and how long a
// turn takes.
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "content/game_scenes.h"
#include "content/roster/roster.h"
#include "platform/log.h"
#include "sample_summary.h"
#include "selfplay_game.h"

namespace {

// What one board's games add up to. `questions` gets one entry per game and `turn_micros` one per
// computer turn, so the two differ in length and only `questions.size()` is the number of games.
struct BoardFigures {
    std::vector<double> questions;
    std::vector<double> turn_micros;
    int guesses = 0;     // named with more than one candidate left
    int unresolved = 0;  // never named within the turn cap
};

BoardFigures PlayBoard(fd::Engine& engine, int board, int seeds) {
    BoardFigures figures;
    for (int secret = 1; secret <= fd::kRosterCardCount; ++secret) {
        for (int seed = 1; seed <= seeds; ++seed) {
            // The random seed is built from all three loop values: board 2, card 5, seed 7 gives
            // 205007. A rerun therefore seeds each game as before, and up to 1000 seeds per card
            // no two games share one.
            const auto game = fd::bench::PlaySelfPlayGame(
                engine, board, secret,
                static_cast<std::uint64_t>(board * 100000 + secret * 1000 + seed));
            figures.questions.push_back(game.questions);
            for (double s : game.turn_seconds)
                figures.turn_micros.push_back(s * 1e6);
            figures.guesses += game.candidates_left > 1 ? 1 : 0;
            figures.unresolved += game.resolved ? 0 : 1;
        }
    }
    return figures;
}

void PrintBoard(int board, const BoardFigures& f) {
    // The roster is loaded only for its title; a board whose roster does not load still gets its
    // row, titled "?".
    const auto roster = fd::LoadRoster(fd::RosterPath(board));
    const auto q = fd::bench::Summarise(f.questions);
    const auto t = fd::bench::Summarise(f.turn_micros);
    std::printf(
        "| %d %-16s | %6zu | %5.2f | %4.0f | %4.0f | %3.0f | %3.0f | %5d | %5d | %6.1f | %6.1f |\n",
        board, roster ? roster->title.c_str() : "?", f.questions.size(), q.mean, q.median, q.p95,
        q.min, q.max, f.guesses, f.unresolved, t.mean, t.p95);
}

}  // namespace

int main(int argc, char** argv) {
    // `atoi` yields 0 for text that is no number, so that ends in the usage message too, with exit
    // code 2.
    const int seeds = argc > 1 ? std::atoi(argv[1]) : 200;
    if (seeds < 1) {
        std::fprintf(stderr, "usage: cpu_selfplay_bench [SEEDS_PER_CARD, default 200]\n");
        return 2;
    }
    fd::SetLogToStderr(false);  // one diagnostic line per turn
    fd::Engine engine;
    // Registered before the first game, because each game loads room1 by name in this one engine.
    fd::RegisterGameScenes(engine);
    const auto start = std::chrono::steady_clock::now();

    // Counting each answer as one bit, 24 equally likely cards take log2(24) = 4.58 questions on
    // average to tell apart; a lower mean has to come from guesses.
    std::printf(
        "Computer opponent self-play: 24 secret cards x %d seeds per board; the human\n"
        "answers truthfully. Information limit: log2(24) = %.2f questions.\n\n",
        seeds, std::log2(24.0));
    std::printf(
        "| board              |  games | mean  | med  | p95  | min | max | guess | unres |"
        " turn us | p95 us |\n");
    std::printf(
        "|--------------------|--------|-------|------|------|-----|-----|-------|-------|"
        "---------|--------|\n");
    for (int board = 0; board < fd::kRosterBoardCount; ++board)
        PrintBoard(board, PlayBoard(engine, board, seeds));

    const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
    std::printf(
        "\nquestions: asked before naming; guess: games named with more than one candidate"
        " left;\nunres: games not named within 40 turns; turn us: microseconds per"
        " computer turn.\nTotal run %.1f s.\n",
        took.count());
    return 0;
}
