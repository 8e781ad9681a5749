#pragma once

#include "tools/art/portrait_context.h"

namespace fd::art {

/// The hair that falls behind the head and shoulders; only long hair has any.
void DrawHairBehind(const PortraitContext& p);

/// The hair over the top of the head, fringe and temples; a bald head has none.
void DrawHairOnTop(const PortraitContext& p);

}  // namespace fd::art
