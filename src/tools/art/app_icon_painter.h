#pragma once

#include <array>

#include "tools/art/canvas.h"

namespace fd::art {

/// The square sizes, in pixels, the application icon is drawn at for desktops and the window.
inline constexpr std::array<int, 8> kAppIconSizes{16, 24, 32, 48, 64, 128, 256, 512};

/// Draws the application icon filling the canvas, which must be square: a card standing
/// before a card tipped face down, on a rounded tile. Small sizes keep only the front card,
/// drawn bolder, so the icon still reads at 16 pixels.
void DrawAppIcon(Canvas& canvas);

}  // namespace fd::art
