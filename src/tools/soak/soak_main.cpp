// facedown-soak: plays N random complete matches through the real scenes, headless, and checks
// after every step and every match that nothing went wrong. Exit status 0 when all held.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <iostream>
#include <memory>
#include <numeric>
#include <string>
#include <vector>

#include "content/game_scenes.h"
#include "platform/engine.h"
#include "platform/local_host_connection.h"
#include "platform/log.h"
#include "platform/memory_settings_store.h"
#include "platform/settings_store.h"
#include "tools/soak/heap_usage.h"
#include "tools/soak/soak_player.h"

namespace {

constexpr double kMegabyte = 1024.0 * 1024.0;
// Live heap may wander by this much between matches; more, steadily, is a leak.
constexpr double kAllowedGrowth = 1 * kMegabyte;

struct Options {
    int matches = 100;
    std::uint64_t seed = 1;
};

bool ParseArguments(int argc, char** argv, Options& o) {
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        try {
            if (arg == "--matches" && i + 1 < argc)
                o.matches = std::stoi(argv[++i]);
            else if (arg == "--seed" && i + 1 < argc)
                o.seed = std::stoull(argv[++i]);
            else
                return false;
        } catch (const std::exception&) {
            return false;
        }
    }
    return o.matches > 0;
}

double Mean(const std::vector<std::size_t>& values, std::size_t from, std::size_t to) {
    const double sum = std::accumulate(values.begin() + static_cast<long>(from),
                                       values.begin() + static_cast<long>(to), 0.0);
    return sum / static_cast<double>(to - from);
}

// How far the live heap of the last quarter of matches rose above anything it reached before
// (after the first few matches, which load the scenes' assets). The assets of a newly bought
// board raise it once and then it stays level; a leak raises it steadily.
double HeapGrowth(const std::vector<std::size_t>& samples) {
    const std::size_t quarter = samples.size() / 4;
    if (quarter < 2)
        return 0;
    const auto earlier_peak = *std::max_element(samples.begin() + static_cast<long>(quarter / 2),
                                                samples.end() - static_cast<long>(quarter));
    return Mean(samples, samples.size() - quarter, samples.size()) -
           static_cast<double>(earlier_peak);
}

void Report(const fd::SoakTally& t, double seconds, double growth) {
    std::printf(
        "soak: %d matches (%d one-player, %d two-player; %d named right, %d wrong), %ld taps\n"
        "soak: %d replays, %d menu trips, %d questions, %d chests, %d spins, %d coin videos, "
        "%d doubles\n"
        "soak: %.1f s, %.1f ms per match, peak resident %.1f MB, live heap growth %.2f MB\n",
        t.matches, t.one_player, t.two_player, t.right_names, t.wrong_names, t.taps, t.replays,
        t.menu_trips, t.questions, t.chests, t.spins, t.coin_videos, t.doubles, seconds,
        1000 * seconds / std::max(1, t.matches), fd::PeakResidentBytes() / kMegabyte,
        growth / kMegabyte);
}

}  // namespace

int main(int argc, char** argv) {
    Options options;
    if (!ParseArguments(argc, argv, options)) {
        std::cerr << "usage: facedown-soak [--matches N] [--seed S]\n";
        return 2;
    }
    fd::SetLogToStderr(false);
    fd::InstallSettings(std::make_unique<fd::MemorySettingsStore>());
    fd::Engine engine;
    const fd::LocalHostConnection host(engine);
    fd::RegisterGameScenes(engine);
    engine.LoadScene("menu");
    engine.Frame(0);

    const auto start = std::chrono::steady_clock::now();
    std::vector<std::size_t> heap;
    int status = 0;
    {
        fd::SoakPlayer player(engine, options.seed);
        for (int m = 0; m < options.matches && status == 0; ++m) {
            if (!player.PlayMatch()) {
                std::printf("soak: FAULT in match %d (seed %llu): %s\n", m + 1,
                            static_cast<unsigned long long>(options.seed), player.fault().c_str());
                status = 1;
            }
            heap.push_back(fd::LiveHeapBytes());
        }
        const double seconds =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        const double growth = HeapGrowth(heap);
        Report(player.tally(), seconds, growth);
        if (status == 0 && growth > kAllowedGrowth) {
            std::printf("soak: FAULT: the live heap grew by %.2f MB from match to match\n",
                        growth / kMegabyte);
            status = 1;
        }
    }
    return status;
}
