#pragma once

#include "platform/gl/gl_renderer.h"
#include "platform/math.h"

namespace fd {
class Scene;
}

namespace fd::testing {

/// The mean colour (0-255 per channel) of a square of pixels and how much it varies.
struct RegionColour {
    Vec3 mean{0, 0, 0};
    float spread = 0;  // standard deviation over all channels
};

/// The colour of the square of `2 * radius + 1` pixels around `centre` (pixels from the top
/// left), clipped to the picture.
RegionColour RegionAt(const ScreenPicture& picture, Vec2 centre, int radius);

/// Where a world point appears on a screen of `screen` pixels, from the top left, seen by the
/// scene's main camera.
Vec2 Project(const Scene& scene, Vec3 world, Vec2 screen);

/// The number of distinct colours in the picture, counted on a coarse grid (blank pictures
/// have one or two).
int DistinctColours(const ScreenPicture& picture);

/// The largest difference of one channel between two pictures of one size, and how many pixels
/// differ at all; the size's difference (`largest` 256) when they are of different sizes.
struct PictureDifference {
    int largest = 0;
    long pixels = 0;
};
PictureDifference Difference(const ScreenPicture& a, const ScreenPicture& b);

/// Whether a colour is near another, each channel within `tolerance`.
bool Near(Vec3 colour, Vec3 expected, float tolerance);

}  // namespace fd::testing
