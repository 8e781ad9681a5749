// Opens the game's window and shows one frame, cleared or (with --quad) one textured quad: the
// floors that the game's start-up is compared with.
#include <GLES3/gl3.h>

#include <cstdio>

#include <cstring>

#include "floor_quad.h"
#include "floor_window.h"
#include "launch_time.h"

int main(int argc, char** argv) {
    fd::bench::FloorWindow w;
    if (!w.Open()) {
        std::fprintf(stderr, "startup_floor: no display: %s\n", SDL_GetError());
        return 1;
    }
    glClearColor(0.1f, 0.1f, 0.12f, 1);
    if (argc > 1 && std::strcmp(argv[1], "--quad") == 0) {
        fd::bench::PrepareFloorQuad();
        fd::bench::DrawFloorQuad();
    } else {
        glClear(GL_COLOR_BUFFER_BIT);
    }
    SDL_GL_SwapWindow(w.window);
    glFinish();
    fd::bench::PrintTimeSinceLaunch();
    return 0;
}
