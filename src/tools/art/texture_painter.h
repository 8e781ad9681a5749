#pragma once

#include "tools/art/board_style.h"
#include "tools/art/canvas.h"

namespace fd::art {

/// Design size of the table and board textures: a square of this many units.
inline constexpr int kTextureSize = 512;

/// Draws a wooden table top of four planks that tiles seamlessly in both directions.
void DrawTable(Canvas& canvas);

/// Draws the surface of a board of the given design: its colour, a soft pattern, a raised rim.
void DrawBoardSurface(Canvas& canvas, const BoardStyle& style);

}  // namespace fd::art
