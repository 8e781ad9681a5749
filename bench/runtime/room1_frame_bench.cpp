// The engine's processor time for one frame of room1 without a window, during its busiest
// stretch: the two seconds after the player calls the coin, while it flies, lands and settles
// under physics and the turn passes.
#include <benchmark/benchmark.h>

#include "content/game_scenes.h"
#include "platform/engine.h"
#include "platform/log.h"
#include "platform/memory_settings_store.h"
#include "platform/settings_store.h"
#include "tools/driver/driver.h"

namespace {

constexpr float kFrame = 1.0f / 60;
constexpr double kTossLasts = 2.0;

const char* const kToTheToss[] = {"set PLAYERS int 1",
                                  "set WHOSTARTS int 0",
                                  "set BOARD int 0",
                                  "set COINS int 10",
                                  "seed 3",
                                  "load room1",
                                  "advance 3",
                                  "tap Canvas/panelElegirFicha/5",
                                  "tap Canvas/panelElegirFicha/close",
                                  "tap Canvas/panelCoin/cara"};

void CallTheCoin(fd::Driver& driver, double& called_at, fd::Engine& engine) {
    for (const char* line : kToTheToss)
        driver.Execute(line);
    called_at = engine.clock().time();
}

void Room1CoinToss(benchmark::State& state) {
    fd::InstallSettings(std::make_unique<fd::MemorySettingsStore>());
    fd::SetLogToStderr(false);
    fd::Engine engine;
    fd::RegisterGameScenes(engine);
    fd::Driver driver(engine);
    double called_at = 0;
    CallTheCoin(driver, called_at, engine);
    if (!engine.active_scene()->FindPath("coin")->active_self())
        state.SkipWithError("the coin was not thrown");
    for (auto _ : state) {
        engine.Frame(kFrame);
        if (engine.clock().time() - called_at > kTossLasts) {
            state.PauseTiming();
            CallTheCoin(driver, called_at, engine);
            state.ResumeTiming();
        }
    }
    fd::SetLogToStderr(true);
}
BENCHMARK(Room1CoinToss)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
