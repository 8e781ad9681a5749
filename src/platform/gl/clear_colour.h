#pragma once

#include <GLES3/gl3.h>

#include <algorithm>
#include <cmath>

#include "platform/math.h"

namespace fd {

/// Sets the colour a clear fills with, opaque, a quarter of a step above the byte it comes to.
/// The driver fills a whole framebuffer with each channel rounded to its byte, but a part (a
/// scissored clear) by drawing it, which cuts the fraction off: so both give that byte, and a
/// screen cleared in parts matches one cleared whole.
inline void SetClearColour(Color colour) {
    const auto byte = [](float c) {
        return (std::round(std::clamp(c, 0.0f, 1.0f) * 255.0f) + 0.25f) / 255.0f;
    };
    glClearColor(byte(colour.r), byte(colour.g), byte(colour.b), 1);
}

}  // namespace fd
