#pragma once

#include "shared/card_attributes.h"
#include "tools/art/board_style.h"
#include "tools/art/canvas.h"
#include "tools/art/portrait_context.h"

namespace fd::art {

/// Draws the portrait of card `number` from its attributes, in the look of its board design,
/// filling a canvas of kCardWidth by kCardHeight units. The name is left to the game's font.
void DrawPortrait(Canvas& canvas, const CardAttributes& card, int number, const BoardStyle& style);

/// Draws the character of a portrait, everything but the backdrop and the card's border.
void DrawCharacter(const PortraitContext& p);

}  // namespace fd::art
