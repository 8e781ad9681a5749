#pragma once

#include <cstdint>

namespace fd::art {

/// A colour with straight (not premultiplied) alpha, every channel from 0 to 1.
struct Rgba {
    float r = 0;
    float g = 0;
    float b = 0;
    float a = 1;
};

/// The opaque colour written as 0xRRGGBB.
Rgba Hex(std::uint32_t rgb);

/// `from` blended towards `to` by `t` (0 gives `from`, 1 gives `to`), alpha included.
Rgba Mix(Rgba from, Rgba to, float t);

/// The colour moved towards white by `amount` (0 to 1).
Rgba Lighter(Rgba colour, float amount);

/// The colour moved towards black by `amount` (0 to 1).
Rgba Darker(Rgba colour, float amount);

/// The colour with its alpha replaced.
Rgba WithAlpha(Rgba colour, float alpha);

}  // namespace fd::art
