#pragma once

#include <string>
#include <vector>

#include "tools/art/rgba.h"

namespace fd::art {

/// What fills the space behind a portrait.
enum class BackdropPattern { Bubbles, Stripes, Dots };

/// The look of one board design, shared by its portraits, card back and board surface.
struct BoardStyle {
    std::string folder;                                  // picture folder under "chars/"
    Rgba skyTop;                                         // backdrop gradient, top
    Rgba skyBottom;                                      // backdrop gradient, bottom
    BackdropPattern pattern = BackdropPattern::Bubbles;  // also picks the corner marks
    Rgba patternColour;         // drawn over the backdrop, usually translucent
    Rgba frame;                 // the card's border
    Rgba frameTrim;             // a thin line inside the border
    Rgba ink;                   // outlines of the drawing
    float inkWidth = 3;         // outline width in design units
    bool blush = false;         // rosy cheeks
    std::vector<Rgba> clothes;  // shirt colours the characters pick from
    Rgba surface;               // the board the cards stand on
};

/// The style of the board design whose picture folder is `folder` ("default", "1", "2");
/// any other folder gets the default design's look.
BoardStyle StyleForFolder(const std::string& folder);

}  // namespace fd::art
