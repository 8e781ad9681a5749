// Runs the game in the real window loop for 10 seconds without touching it and reports the
// processor time it used, from getrusage: the cost of a still start screen ("menu", the default)
// or of room1 waiting for the player's first question ("room1").
#include <sys/resource.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>

#include <SDL.h>

#include "app/windowed_game.h"
#include "platform/memory_settings_store.h"
#include "platform/settings_store.h"
#include "play_script.h"

namespace {

constexpr Uint32 kRunMs = 10000;

double CpuSeconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    auto seconds = [](const timeval& t) { return static_cast<double>(t.tv_sec) + t.tv_usec / 1e6; };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

// Processor time of each of the process's threads in nanoseconds (the scheduler's count, finer
// than the clock ticks of getrusage), by "name (id)".
std::map<std::string, long long> ThreadNanoseconds() {
    std::map<std::string, long long> spent;
    for (const auto& task : std::filesystem::directory_iterator("/proc/self/task")) {
        std::ifstream comm(task.path() / "comm");
        std::ifstream schedstat(task.path() / "schedstat");
        std::string name;
        long long ns = 0;
        if (std::getline(comm, name) && schedstat >> ns)
            spent[name + " (" + task.path().filename().string() + ")"] = ns;
    }
    return spent;
}

// Which threads spent the time: the loop's own, the sound mixer's, the window system's.
void PrintThreads(const std::map<std::string, long long>& before,
                  const std::map<std::string, long long>& after) {
    for (const auto& [name, ns] : after) {
        const auto was = before.find(name);
        const long long spent = ns - (was == before.end() ? 0 : was->second);
        if (spent > 0)
            std::printf("  thread %s: %.1f ms\n", name.c_str(), static_cast<double>(spent) / 1e6);
    }
}

Uint32 Quit(Uint32, void*) {
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    SDL_PushEvent(&quit);
    return 0;
}

// The computer loses the toss with this seed, so the player asks first.
const std::vector<const char*> kToPlayersTurn = {"advance 3", "tap Canvas/panelElegirFicha/5",
                                                 "tap Canvas/panelElegirFicha/close",
                                                 "tap Canvas/panelCoin/cara", "advance 16"};

}  // namespace

int main(int argc, char** argv) {
    const std::string where = argc > 1 ? argv[1] : "menu";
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
    fd::Driver driver(engine);
    if (where == "room1" && (!fd::bench::RunScript(*game, driver, fd::bench::MatchStart()) ||
                             !fd::bench::RunScript(*game, driver, kToPlayersTurn)))
        return 1;
    // The loop's own first frame opens the sound device, as it does at start-up: that is no
    // part of waiting.
    game->loop().Tick();
    SDL_InitSubSystem(SDL_INIT_TIMER);
    const auto threads_before = ThreadNanoseconds();
    const double cpu_before = CpuSeconds();
    const long frames_before = engine.clock().frame_count();
    const auto start = std::chrono::steady_clock::now();
    SDL_AddTimer(kRunMs, Quit, nullptr);
    game->loop().Run();
    const double wall =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    const double cpu = CpuSeconds() - cpu_before;
    const auto threads_after = ThreadNanoseconds();
    std::printf("%s idle: %.2f%% of a core over %.1f s (%.3f s of processor time, %ld frames)\n",
                where.c_str(), 100 * cpu / wall, wall, cpu,
                engine.clock().frame_count() - frames_before);
    PrintThreads(threads_before, threads_after);
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    std::printf("%s peak memory: %.1f MB\n", where.c_str(),
                static_cast<double>(usage.ru_maxrss) / 1024);
    return 0;
}
