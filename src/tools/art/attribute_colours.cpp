/*
 * Turns a card's Spanish attribute values into fixed drawing colours by exact text comparison,
 * with a final return for values that match nothing.
 */
#include "tools/art/attribute_colours.h"

namespace fd::art {

Rgba HairColour(const std::string& peloColor) {
    if (peloColor == "marron") {
        return Hex(0x8A5530);
    }
    if (peloColor == "negro") {
        return Hex(0x26232B);
    }
    if (peloColor == "amarillo") {
        return Hex(0xF5CF45);
    }
    if (peloColor == "naranja") {
        return Hex(0xE8702A);
    }
    return Hex(0x9A9A9A);
}

Rgba EyeColour(const std::string& colorOjos) {
    if (colorOjos == "marron") {
        return Hex(0x7A4520);
    }
    if (colorOjos == "verde") {
        return Hex(0x2FA84F);
    }
    if (colorOjos == "azul") {
        return Hex(0x2F80E0);
    }
    return Hex(0x8C8C8C);
}

// Only `shade` 0 gives the lighter tone; other numbers give the darker one, and an unknown
// `colorPiel` ignores `shade`.
Rgba SkinColour(const std::string& colorPiel, int shade) {
    if (colorPiel == "blanco") {
        return shade == 0 ? Hex(0xFBDCC2) : Hex(0xF2C7A4);
    }
    if (colorPiel == "negro") {
        return shade == 0 ? Hex(0x8E5A3A) : Hex(0x70432A);
    }
    return Hex(0xC08E6A);
}

}  // namespace fd::art
