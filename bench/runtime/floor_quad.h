#pragma once

namespace fd::bench {

/// Sets up one textured quad that fills the window (a 256x256 picture, its shader and vertex
/// array) in the current GL context.
void PrepareFloorQuad();

/// Draws the quad.
void DrawFloorQuad();

}  // namespace fd::bench
