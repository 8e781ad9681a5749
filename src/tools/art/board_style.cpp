/*
 * Holds the looks of three board designs as plain values and picks one by the name of its picture
 * folder. StyleForFolder compares the name and calls one of the builders, each of which returns a
 * fresh BoardStyle that the caller may change freely. The named fields must stay in the order
 * BoardStyle declares them, as C++ requires of designated initialisers.
 */
#include "tools/art/board_style.h"

namespace fd::art {
namespace {

// Keeps the folder it was given instead of a fixed one, since it also serves names without a look
// of their own.
BoardStyle Meadow(const std::string& folder) {
    return BoardStyle{
        .folder = folder,
        .skyTop = Hex(0xA8E0FA),
        .skyBottom = Hex(0x5FB6E6),
        .pattern = BackdropPattern::Bubbles,
        .patternColour = Rgba{1, 1, 1, 0.22f},
        .frame = Hex(0x2F4C86),
        .frameTrim = Hex(0xF5C542),
        .ink = Hex(0x33261F),
        .inkWidth = 3,
        .blush = false,
        .clothes = {Hex(0xE4573D), Hex(0x3C9D5D), Hex(0xF2A93B), Hex(0x7E57C2), Hex(0x2A9D8F),
                    Hex(0xD94F8A)},
        .surface = Hex(0x3E63A8),
    };
}

BoardStyle Garden() {
    return BoardStyle{
        .folder = "1",
        .skyTop = Hex(0xD4F2C4),
        .skyBottom = Hex(0x86CF8F),
        .pattern = BackdropPattern::Stripes,
        .patternColour = Rgba{1, 1, 1, 0.2f},
        .frame = Hex(0x1E6B5C),
        .frameTrim = Hex(0xFFF3D6),
        .ink = Hex(0x1F2A24),
        .inkWidth = 4,
        .blush = false,
        .clothes = {Hex(0xE76F51), Hex(0x264653), Hex(0xF4A261), Hex(0x8E5BA8), Hex(0x3A7BD5),
                    Hex(0xC0392B)},
        .surface = Hex(0x2E8B6E),
    };
}

BoardStyle Candy() {
    return BoardStyle{
        .folder = "2",
        .skyTop = Hex(0xF6D9F0),
        .skyBottom = Hex(0xC7A2E6),
        .pattern = BackdropPattern::Dots,
        .patternColour = Rgba{1, 1, 1, 0.3f},
        .frame = Hex(0x6B3FA0),
        .frameTrim = Hex(0xFFB3C7),
        .ink = Hex(0x3B2340),
        .inkWidth = 3,
        .blush = true,
        .clothes = {Hex(0x1FA2A8), Hex(0xFF7F50), Hex(0x4C6EF5), Hex(0xF7B32B), Hex(0x2FB86F),
                    Hex(0xE84A5F)},
        .surface = Hex(0x8C5CC4),
    };
}

}  // namespace

// The match is exact: "1" gives Garden, while "01" falls through to Meadow and keeps "01" as its
// folder.
BoardStyle StyleForFolder(const std::string& folder) {
    if (folder == "1") {
        return Garden();
    }
    if (folder == "2") {
        return Candy();
    }
    return Meadow(folder);
}

}  // namespace fd::art
