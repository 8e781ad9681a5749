#pragma once

#include <vector>

#include "tools/art/canvas.h"

namespace fd::art::testing {

/// A pixel of a picture, in pixels from the top left.
struct Pixel {
    int x;
    int y;
};

/// The pixels where two pictures of the same size visibly differ (more than a few percent in
/// any channel), so antialiasing noise does not count.
std::vector<Pixel> ChangedPixels(const Canvas& a, const Canvas& b);

/// How many of `pixels` lie inside `box`, which is in design units of a canvas of `scale`.
int CountInside(const std::vector<Pixel>& pixels, const Box& box, float scale);

}  // namespace fd::art::testing
