#pragma once

#include "shared/card_attributes.h"
#include "tools/art/board_style.h"
#include "tools/art/rgba.h"

namespace fd::art {

/// Everything about a portrait that the card's attributes leave open: face shape, styles and
/// colours of clothes and accessories. Drawn from the card's number and name only, so a
/// character keeps its look when one of its attributes changes, and the look never suggests an
/// attribute the card does not have.
struct PortraitTraits {
    float headRx = 62;  // half-width of the head
    float headRy = 70;  // half-height of the head
    int faceShape = 0;  // 0 oval, 1 round, 2 square-jawed
    int hairStyle = 0;  // which cut of the card's hair length
    int mouth = 0;      // 0 smile, 1 open smile, 2 small smile
    int nose = 0;       // 0 curve, 1 button
    int skinShade = 0;  // 0 or 1: one of two close tones of the card's skin
    int glasses = 0;    // 0 round, 1 rectangular
    int hat = 0;        // 0 brimmed hat, 1 cap, 2 beanie
    int hairThing = 0;  // 0 bow, 1 flower
    int earrings = 0;   // 0 hoops, 1 drops
    Rgba clothes;
    Rgba hatColour;
    Rgba hatBand;
    Rgba hairThingColour;
    Rgba frameColour;  // of the glasses
};

/// The traits of card `number` with attributes `card` in a board of `style`.
PortraitTraits TraitsFor(const CardAttributes& card, int number, const BoardStyle& style);

}  // namespace fd::art
