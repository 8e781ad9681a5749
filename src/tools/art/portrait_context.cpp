/*
 * Paints outlined parts and derives the ink for hair.
 */
#include "tools/art/portrait_context.h"

namespace fd::art {

void PortraitContext::Outlined(const Shape& shape, Rgba colour) const {
    Outlined(shape, colour, style.ink);
}

void PortraitContext::Outlined(const Shape& shape, Rgba colour, Rgba ink) const {
    // The grown ink goes first and the shape covers its middle, so the outline lies wholly outside
    // the shape.
    canvas.Fill(Grow(shape, style.inkWidth), ink);
    canvas.Fill(shape, colour);
}

Rgba PortraitContext::HairInk() const {
    return Mix(Darker(hair, 0.45f), style.ink, 0.4f);
}

}  // namespace fd::art
