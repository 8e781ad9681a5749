#pragma once

#include "tools/art/portrait_context.h"

namespace fd::art {

/// Gold earrings hanging from both ears, when the card has them.
void DrawEarrings(const PortraitContext& p);

/// Glasses over both eyes, clear enough to show the eye colour, when the card has them.
void DrawGlasses(const PortraitContext& p);

}  // namespace fd::art
