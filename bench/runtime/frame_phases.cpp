// Plays one match against the computer in the game's window at the default size, then opens
// the menu's gifts panel, and times every frame drawn in full in each phase: the camera glide,
// character selection, the coin toss, the question panel, the card panel, the result with its
// confetti and the gifts panel. Also prints draw calls and the process's peak memory. With
// `--screenshots DIR` it saves one picture of each phase there, the same on every run; with
// `--no-picture-copies` still interface pictures are drawn every frame instead of copied; with
// `--spread-driver-threads` the software renderer's threads get a core each (driver_threads.h);
// with `--frames` every frame's time and what the renderer did in it go to stderr, to tell a
// phase's dear frames by their content.
#include <GLES3/gl3.h>
#include <sys/resource.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "app/windowed_game.h"
#include "content/game_scenes.h"
#include "driver_threads.h"
#include "frame_samples.h"
#include "platform/gl/frame_stats.h"
#include "platform/gl/png_file.h"
#include "platform/log.h"
#include "platform/memory_settings_store.h"
#include "platform/settings_store.h"
#include "play_script.h"

namespace {

constexpr float kFrame = 1.0f / 60;

/// A stretch of play: driver commands that lead to it, then frames timed one by one.
struct Phase {
    const char* name;
    std::vector<const char*> lead_in;
    int frames;
    int shot_at;  // the frame whose picture is saved
};

// Game time runs on from one phase to the next, so each phase starts where the last one ended.
const std::vector<Phase>& Phases() {
    static const std::vector<Phase> phases = {
        // The glide runs from 0.5 s to 2.5 s after the scene starts.
        {"glide", {"advance 0.5"}, 120, 60},
        {"selection", {"advance 1"}, 240, 0},
        // The coin flies, lands and settles in the first two seconds after the call.
        {"coin",
         {"tap Canvas/panelElegirFicha/5", "tap Canvas/panelElegirFicha/close",
          "tap Canvas/panelCoin/cara"},
         120,
         8},
        {"questions", {"advance 10", "tap Canvas/panelJuego/newQuestion", "advance 1"}, 240, 0},
        {"cards", {"back", "advance 1", "tap Canvas/panelJuego/resolver", "advance 1"}, 240, 0},
        {"result",
         {"tap Canvas/panelFichas/14", "tap Canvas/panelConfirmResolver/ventana/confirm"},
         240,
         60},
        {"gifts", {"load menu", "advance 1", "tap Canvas/bottomRow/gifts", "advance 1"}, 240, 0},
    };
    return phases;
}

struct DrawCalls {
    long total = 0;
    long most = 0;
    long frames = 0;
};

// Processor time of every thread, milliseconds: steadier than the wall clock on a busy machine.
double CpuMilliseconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    auto ms = [](const timeval& t) {
        return static_cast<double>(t.tv_sec) * 1e3 + t.tv_usec / 1e3;
    };
    return ms(usage.ru_utime) + ms(usage.ru_stime);
}

// One line a frame: "frame PHASE I MS" and the renderer's counts for it.
void PrintFrame(const Phase& phase, int i, double ms, const fd::FrameStats& s) {
    std::fprintf(stderr,
                 "frame %s %d %.2f draw_calls %d meshes_shaded %d table_reused %d table_redrawn "
                 "%d table_copied %d ui_quads %d ui_pixels %.0f picture_copies %d\n",
                 phase.name, i, ms, s.draw_calls, s.meshes_shaded, s.table_reused ? 1 : 0,
                 s.table_redrawn, s.table_copied, s.ui_quads, s.ui_pixels, s.picture_copies);
}

void TimePhase(fd::WindowedGame& game, const Phase& phase, const std::filesystem::path& shots,
               bool each_frame, DrawCalls& calls) {
    fd::bench::FrameSamples samples;
    const double cpu_before = CpuMilliseconds();
    for (int i = 0; i < phase.frames; ++i) {
        fd::ScreenPicture picture;
        const bool shoot = !shots.empty() && i == phase.shot_at;
        const auto start = std::chrono::steady_clock::now();
        game.loop().Step(kFrame, shoot ? &picture : nullptr);
        glFinish();
        const double ms =
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
                .count();
        samples.Add(ms);
        if (each_frame)
            PrintFrame(phase, i, ms, game.renderer().stats());
        calls.total += game.renderer().stats().draw_calls;
        calls.most = std::max<long>(calls.most, game.renderer().stats().draw_calls);
        ++calls.frames;
        if (shoot)
            fd::WritePng(shots / (std::string(phase.name) + ".png"), picture);
    }
    const double cpu = (CpuMilliseconds() - cpu_before) / phase.frames;
    samples.Print((std::string("phase ") + phase.name).c_str(), cpu, true);
}

double PeakMegabytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024;
}

}  // namespace

int main(int argc, char** argv) {
    std::filesystem::path shots;
    bool copies = true;
    bool each_frame = false;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--screenshots" && i + 1 < argc)
            shots = argv[++i];
        else if (arg == "--no-picture-copies")
            copies = false;
        else if (arg == "--frames")
            each_frame = true;
    }
    fd::InstallSettings(std::make_unique<fd::MemorySettingsStore>());
    std::string error;
    auto game = fd::WindowedGame::Open({}, &error);
    if (!game) {
        std::fprintf(stderr, "frame_phases: %s\n", error.c_str());
        return 1;
    }
    fd::SetLogToStderr(false);
    if (fd::bench::AskedToSpread(argc, argv))
        std::printf("software renderer's threads, one to a core: %d\n",
                    fd::bench::SpreadDriverThreads());
    game->renderer().set_always_draw(true);
    game->renderer().set_copy_pictures(copies);
    game->loop().Step(0);
    fd::Driver driver(game->engine());
    if (!fd::bench::RunScript(*game, driver, fd::bench::MatchStart()))
        return 1;
    DrawCalls calls;
    double match_peak = 0;
    for (const Phase& phase : Phases()) {
        if (!fd::bench::RunScript(*game, driver, phase.lead_in)) {
            std::fprintf(stderr, "frame_phases: phase %s did not start\n", phase.name);
            return 1;
        }
        TimePhase(*game, phase, shots, each_frame, calls);
        std::printf("peak memory after %s: %.1f MB\n", phase.name, PeakMegabytes());
        if (std::string(phase.name) == "result")
            match_peak = PeakMegabytes();
    }
    std::printf("draw calls: %.1f a frame on average, %ld at most\n",
                static_cast<double>(calls.total) / static_cast<double>(calls.frames), calls.most);
    std::printf("peak memory: room1 during a match %.1f MB, with the menu after it %.1f MB\n",
                match_peak, PeakMegabytes());
    return 0;
}
