// Runs the menu scene in the real window loop for 10 seconds without touching it and reports
// the processor time it used, from getrusage: the cost of a still start screen.
#include <sys/resource.h>

#include <chrono>
#include <cstdio>

#include <SDL.h>

#include "app/windowed_game.h"
#include "platform/memory_settings_store.h"
#include "platform/settings_store.h"

namespace {

constexpr Uint32 kRunMs = 10000;

double CpuSeconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    auto seconds = [](const timeval& t) { return static_cast<double>(t.tv_sec) + t.tv_usec / 1e6; };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

Uint32 Quit(Uint32, void*) {
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    SDL_PushEvent(&quit);
    return 0;
}

}  // namespace

int main() {
    fd::InstallSettings(std::make_unique<fd::MemorySettingsStore>());
    std::string error;
    auto game = fd::WindowedGame::Open({}, &error);
    if (!game) {
        std::fprintf(stderr, "idle_cpu: %s\n", error.c_str());
        return 1;
    }
    fd::Engine& engine = game->engine();
    // The first frames load the scene and its pictures; the still screen is what is measured.
    game->loop().Step(0);
    game->loop().Step(1.0f / 60);
    SDL_InitSubSystem(SDL_INIT_TIMER);
    const double cpu_before = CpuSeconds();
    const long frames_before = engine.clock().frame_count();
    const auto start = std::chrono::steady_clock::now();
    SDL_AddTimer(kRunMs, Quit, nullptr);
    game->loop().Run();
    const double wall =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    const double cpu = CpuSeconds() - cpu_before;
    std::printf("menu idle: %.2f%% of a core over %.1f s (%.3f s of processor time, %ld frames)\n",
                100 * cpu / wall, wall, cpu, engine.clock().frame_count() - frames_before);
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    std::printf("menu peak memory: %.1f MB\n", static_cast<double>(usage.ru_maxrss) / 1024);
    return 0;
}
