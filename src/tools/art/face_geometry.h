#pragma once

#include "tools/art/portrait_traits.h"
#include "tools/art/shape.h"

namespace fd::art {

/// Where the parts of a face sit on a portrait, in card design units. Tests use it to know
/// which part of the picture an attribute may change.
struct FaceGeometry {
    Vec2 centre;    // centre of the head
    float rx = 0;   // head half-width
    float ry = 0;   // head half-height
    int shape = 0;  // PortraitTraits::faceShape
    Vec2 eyeLeft;   // centre of the eye on the picture's left
    Vec2 eyeRight;
    float eyeRx = 15;  // white of the eye
    float eyeRy = 16;
    float irisRadius = 11;
    float browY = 0;  // line of the eyebrows
    float noseY = 0;
    float mouthY = 0;
    float chinY = 0;  // lowest point of the head
    Vec2 earLeft;     // centre of the ear on the picture's left
    Vec2 earRight;
    float earRx = 11;
    float earRy = 16;
    float hatLine = 0;  // lower edge of a hat, just above the eyebrows

    /// The skin of the head, ears excluded.
    Shape Head() const;
};

/// The face laid out for a portrait with `traits`.
FaceGeometry FaceFor(const PortraitTraits& traits);

}  // namespace fd::art
