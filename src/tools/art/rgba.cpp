/*
 * Does plain arithmetic on float colour channels, with Lighter and Darker built on Mix.
 */
#include "tools/art/rgba.h"

namespace fd::art {

Rgba Hex(std::uint32_t rgb) {
    // 0xF4C430 gives a red of 244/255, about 0.957.
    return {static_cast<float>((rgb >> 16) & 0xff) / 255.0f,
            static_cast<float>((rgb >> 8) & 0xff) / 255.0f, static_cast<float>(rgb & 0xff) / 255.0f,
            1.0f};
}

Rgba Mix(Rgba from, Rgba to, float t) {
    // Nothing is clamped, so a `t` outside 0 to 1 goes past the two colours.
    return {from.r + (to.r - from.r) * t, from.g + (to.g - from.g) * t,
            from.b + (to.b - from.b) * t, from.a + (to.a - from.a) * t};
}

Rgba Lighter(Rgba colour, float amount) {
    // White takes the colour's own alpha, so mixing leaves the opacity unchanged.
    return Mix(colour, Rgba{1, 1, 1, colour.a}, amount);
}

Rgba Darker(Rgba colour, float amount) {
    return Mix(colour, Rgba{0, 0, 0, colour.a}, amount);
}

Rgba WithAlpha(Rgba colour, float alpha) {
    colour.a = alpha;
    return colour;
}

}  // namespace fd::art
