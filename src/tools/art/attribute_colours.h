#pragma once

#include <string>

#include "tools/art/rgba.h"

namespace fd::art {

/// The colour drawn for a card's `peloColor`; an unknown value gives a neutral grey, since such
/// a card answers no to every hair-colour question.
Rgba HairColour(const std::string& peloColor);

/// The iris colour for a card's `colorOjos`; an unknown value gives grey.
Rgba EyeColour(const std::string& colorOjos);

/// The skin tone for a card's `colorPiel`, `shade` 0 or 1 picking one of two close tones; an
/// unknown value gives a tone between light and dark.
Rgba SkinColour(const std::string& colorPiel, int shade);

}  // namespace fd::art
