#pragma once

#include "tools/art/portrait_context.h"

namespace fd::art {

/// A beard along the jaw and a moustache under the nose, each only when the card has it,
/// in the card's hair colour (bald characters too).
void DrawFacialHair(const PortraitContext& p);

}  // namespace fd::art
