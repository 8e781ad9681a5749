#pragma once

#include "tools/art/board_style.h"
#include "tools/art/canvas.h"

namespace fd::art {

/// Design width of a card picture (portraits, the card back, the unknown character).
inline constexpr int kCardWidth = 256;
/// Design height of a card picture.
inline constexpr int kCardHeight = 320;

/// The picture area inside the card's border.
Shape CardWindow();

/// Fills the picture area with the design's backdrop: its gradient and pattern.
void DrawBackdrop(Canvas& canvas, const BoardStyle& style);

/// Draws the card's border over everything, leaving the picture area open.
void DrawFrame(Canvas& canvas, const BoardStyle& style);

}  // namespace fd::art
