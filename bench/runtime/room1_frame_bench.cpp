// The engine's processor time for one frame of room1 without a window, during its busiest
// stretch: the opening camera glide, one repeating call every 0.01 s, with physics running.
#include <benchmark/benchmark.h>

#include "content/game_scenes.h"
#include "platform/engine.h"
#include "platform/log.h"
#include "platform/memory_settings_store.h"
#include "platform/settings_store.h"

namespace {

constexpr float kFrame = 1.0f / 60;
// The glide runs from 0.5 s to about 2.5 s after the scene starts.
constexpr double kBusyFrom = 0.5;
constexpr double kBusyUntil = 2.5;

void LoadRoom(fd::Engine& engine, double& started) {
    engine.LoadScene("room1");
    engine.Frame(0);
    started = engine.clock().time();
    while (engine.clock().time() - started < kBusyFrom)
        engine.Frame(kFrame);
}

void Room1Frame(benchmark::State& state) {
    fd::InstallSettings(std::make_unique<fd::MemorySettingsStore>());
    fd::SetLogToStderr(false);
    fd::Engine engine;
    fd::RegisterGameScenes(engine);
    double started = 0;
    LoadRoom(engine, started);
    for (auto _ : state) {
        engine.Frame(kFrame);
        if (engine.clock().time() - started > kBusyUntil) {
            state.PauseTiming();
            LoadRoom(engine, started);
            state.ResumeTiming();
        }
    }
    fd::SetLogToStderr(true);
}
BENCHMARK(Room1Frame)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
