// Latency of the settings store's WriteInt and ReadInt beside a bare SQLite prepared statement
// with the same durability settings, measured in the same run. The store may cost at most 1.5
// times the bare write.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "bare_sqlite_store.h"
#include "bench_folder.h"
#include "latency_samples.h"
#include "platform/log.h"
#include "platform/sqlite/sqlite_settings_store.h"

namespace fd::bench {
namespace {

// About as many keys as the game keeps.
std::vector<std::string> GameSizedKeys() {
    std::vector<std::string> keys = {"COINS", "P1C", "P2C", "BOARD", "GAMES_DONE", "WHOSTARTS"};
    for (int n = 0; n < 14; ++n)
        keys.push_back("BOARD_COLOR_" + std::to_string(n));
    return keys;
}

void Report(benchmark::State& state, const LatencySamples& store, const LatencySamples& bare) {
    const double store_median = store.Percentile(0.5), bare_median = bare.Percentile(0.5);
    const double store_p99 = store.Percentile(0.99), bare_p99 = bare.Percentile(0.99);
    state.counters["store_med_us"] = store_median;
    state.counters["store_p99_us"] = store_p99;
    state.counters["bare_med_us"] = bare_median;
    state.counters["bare_p99_us"] = bare_p99;
    state.counters["ratio_med"] = bare_median > 0 ? store_median / bare_median : 0;
    state.counters["ratio_p99"] = bare_p99 > 0 ? store_p99 / bare_p99 : 0;
}

void BM_WriteInt(benchmark::State& state) {
    SetLogToStderr(false);
    BenchFolder folder;
    SqliteSettingsStore store(folder.path() / "settings.db");
    BareSqliteStore bare(folder.path() / "bare.db");
    const std::vector<std::string> keys = GameSizedKeys();
    LatencySamples store_latency, bare_latency;
    int value = 0;
    for (auto _ : state) {
        // Interleaved, taking turns at going first, so that both meet the disk alike.
        const std::string& key = keys[static_cast<std::size_t>(value) % keys.size()];
        const bool store_first = ++value % 2 == 0;
        if (store_first)
            store_latency.Time([&] { store.WriteInt(key, value); });
        bare_latency.Time([&] { bare.WriteInt(key, value); });
        if (!store_first)
            store_latency.Time([&] { store.WriteInt(key, value); });
    }
    Report(state, store_latency, bare_latency);
}
BENCHMARK(BM_WriteInt)->MinTime(2.0)->Unit(benchmark::kMicrosecond);

void BM_ReadInt(benchmark::State& state) {
    // Reads take tens of nanoseconds, below the clock's resolution: each sample times a batch.
    constexpr std::size_t kBatch = 64;
    SetLogToStderr(false);
    BenchFolder folder;
    SqliteSettingsStore store(folder.path() / "settings.db");
    BareSqliteStore bare(folder.path() / "bare.db");
    const std::vector<std::string> keys = GameSizedKeys();
    for (std::size_t n = 0; n < keys.size(); ++n) {
        store.WriteInt(keys[n], static_cast<int>(n));
        bare.WriteInt(keys[n], static_cast<int>(n));
    }
    LatencySamples store_latency, bare_latency;
    std::size_t next = 0;
    for (auto _ : state) {
        const std::string& key = keys[next++ % keys.size()];
        store_latency.Time([&] { benchmark::DoNotOptimize(store.ReadInt(key)); }, kBatch);
        bare_latency.Time([&] { benchmark::DoNotOptimize(bare.ReadInt(key)); }, kBatch);
    }
    Report(state, store_latency, bare_latency);
}
BENCHMARK(BM_ReadInt)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace fd::bench

BENCHMARK_MAIN();
