// Fills the game's window with one textured quad per frame: the floor that the game's frame
// time is compared with. With `--spread-driver-threads` the software renderer's threads get a
// core each, as in frame_phases; with `--frames` every frame's time goes to stderr as
// "frame floor I MS".
#include <GLES3/gl3.h>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <vector>

#include "driver_threads.h"
#include "floor_quad.h"
#include "floor_window.h"
#include "frame_samples.h"

namespace {

constexpr int kFrames = 600;

}  // namespace

int main(int argc, char** argv) {
    fd::bench::FloorWindow w;
    if (!w.Open()) {
        std::fprintf(stderr, "frame_floor: no display: %s\n", SDL_GetError());
        return 1;
    }
    fd::bench::PrepareFloorQuad();
    if (fd::bench::AskedToSpread(argc, argv))
        fd::bench::SpreadDriverThreads();
    bool each_frame = false;
    for (int i = 1; i < argc; ++i)
        each_frame = each_frame || std::strcmp(argv[i], "--frames") == 0;
    fd::bench::FrameSamples samples;
    for (int i = 0; i < kFrames; ++i) {
        const auto start = std::chrono::steady_clock::now();
        SDL_Event e;
        while (SDL_PollEvent(&e)) {
        }
        glClear(GL_COLOR_BUFFER_BIT);
        fd::bench::DrawFloorQuad();
        SDL_GL_SwapWindow(w.window);
        glFinish();
        const double ms =
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
                .count();
        samples.Add(ms);
        if (each_frame)
            std::fprintf(stderr, "frame floor %d %.2f\n", i, ms);
    }
    samples.Print("floor frame");
    return 0;
}
