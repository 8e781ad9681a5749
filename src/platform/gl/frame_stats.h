#pragma once

namespace fd {

/// What the renderer did in its last drawn frame, for benchmarks and tests.
struct FrameStats {
    int draw_calls = 0;
    int texture_binds = 0;
    int vertex_array_binds = 0;
    int program_binds = 0;
    int meshes = 0;             // in the table shown, drawn or copied back
    int meshes_shaded = 0;      // of those, drawn (all of them or over a part of the screen)
    bool table_reused = false;  // the table was copied back from the last drawing
    int table_redrawn = 0;      // pixels of the table drawn again over that copy
    int table_copied = 0;       // pixels of the table copied into the window
    int ui_quads = 0;
    double ui_pixels = 0;  // the area of the interface quads drawn, in pixels
    int triangles = 0;
    int picture_copies = 0;  // interface runs drawn from their kept copies
};

}  // namespace fd
