#pragma once

#include "tools/art/canvas.h"

namespace fd::art {

/// Draws the hint's answer badge filling a square canvas: a green disc with a tick for yes, a
/// red disc with a cross for no.
void DrawAnswerBadge(Canvas& canvas, bool yes);

}  // namespace fd::art
