#pragma once

#include "tools/art/portrait_context.h"

namespace fd::art {

/// A hat over the top of the head, when the card has one.
void DrawHat(const PortraitContext& p);

/// A bow or flower in the hair (on a headband when bald), when the card has one; it moves to
/// the temple when a hat covers the top of the head.
void DrawHairAccessory(const PortraitContext& p);

}  // namespace fd::art
