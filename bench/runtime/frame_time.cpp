// Draws room1 in the game's window at the default size through its opening camera glide, every
// frame drawn in full: frame time, draw calls per frame and the process's peak memory.
#include <GLES3/gl3.h>
#include <sys/resource.h>

#include <chrono>
#include <cstdio>

#include "app/windowed_game.h"
#include "frame_samples.h"
#include "platform/memory_settings_store.h"
#include "platform/settings_store.h"

namespace {

// At 1/60 s a frame, 600 frames cover 10 s of game time.
constexpr int kFrames = 600;

}  // namespace

int main() {
    fd::InstallSettings(std::make_unique<fd::MemorySettingsStore>());
    std::string error;
    auto game = fd::WindowedGame::Open({}, &error);
    if (!game) {
        std::fprintf(stderr, "frame_time: %s\n", error.c_str());
        return 1;
    }
    fd::GlRenderer& drawing = game->renderer();
    drawing.set_always_draw(true);
    game->engine().LoadScene("room1");
    fd::WindowLoop& loop = game->loop();
    // A step of no time, left out of the samples, so that the first frame after the load is not
    // timed.
    loop.Step(0);
    fd::bench::FrameSamples samples;
    long draw_calls = 0, most_draw_calls = 0;
    for (int i = 0; i < kFrames; ++i) {
        const auto start = std::chrono::steady_clock::now();
        // The step is fixed whatever the frame really took, so a slow machine steps through the
        // same moments as a fast one.
        loop.Step(1.0f / 60);
        // Waits until the drawing is finished; otherwise the clock could stop with commands still
        // queued.
        glFinish();
        samples.Add(
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
                .count());
        draw_calls += drawing.stats().draw_calls;
        most_draw_calls = std::max<long>(most_draw_calls, drawing.stats().draw_calls);
    }
    samples.Print("room1 frame");
    std::printf(
        "room1 draw calls: %.1f a frame on average, %ld at most; %d meshes, %d texture binds\n",
        static_cast<double>(draw_calls) / kFrames, most_draw_calls, drawing.stats().meshes,
        drawing.stats().texture_binds);
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    // Linux gives `ru_maxrss` in kilobytes: 204800 prints as 200.0 MB. It is the peak since the
    // process started, loading included.
    std::printf("room1 peak memory: %.1f MB\n", static_cast<double>(usage.ru_maxrss) / 1024);
    return 0;
}
