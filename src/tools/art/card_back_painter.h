#pragma once

#include "tools/art/board_style.h"
#include "tools/art/canvas.h"

namespace fd::art {

/// Draws the back of a card of the given design, kCardWidth by kCardHeight units.
void DrawCardBack(Canvas& canvas, const BoardStyle& style);

/// Draws the "unknown character" picture: a silhouette with a question mark.
void DrawUnknownCharacter(Canvas& canvas);

}  // namespace fd::art
