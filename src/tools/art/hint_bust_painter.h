#pragma once

#include <string>

#include "shared/card_attributes.h"
#include "tools/art/canvas.h"

namespace fd::art {

/// The card of the hint pictures' neutral head: short hair and no hair, eye or skin colour, so
/// it is drawn in greys and a tone between the two skins and suggests no colour of its own.
CardAttributes NeutralHead();

/// Draws the head and shoulders of `card` as its portrait would, on transparent, framed to fill
/// the canvas; the look the card leaves open is the same in every hint picture.
void DrawHintBust(Canvas& canvas, const CardAttributes& card);

/// Draws one eye of colour `colorOjos` under its eyebrow, as on the portraits, framed to fill
/// the canvas.
void DrawHintEye(Canvas& canvas, const std::string& colorOjos);

}  // namespace fd::art
