/*
 * Finds where two rendered pictures differ and counts how many of those pixels fall in a region
 * given in design units.
 */
#include "picture_diff.h"

#include <algorithm>
#include <cmath>

namespace fd::art::testing {

std::vector<Pixel> ChangedPixels(const Canvas& a, const Canvas& b) {
    std::vector<Pixel> changed;
    for (int y = 0; y < std::min(a.height(), b.height()); ++y) {
        for (int x = 0; x < std::min(a.width(), b.width()); ++x) {
            const Rgba p = a.At(x, y);
            const Rgba q = b.At(x, y);
            // The channel that differs most decides, alpha included.
            const float d = std::max({std::abs(p.r - q.r), std::abs(p.g - q.g), std::abs(p.b - q.b),
                                      std::abs(p.a - q.a)});
            if (d > 0.06f) {
                changed.push_back({x, y});
            }
        }
    }
    return changed;
}

int CountInside(const std::vector<Pixel>& pixels, const Box& box, float scale) {
    return static_cast<int>(std::count_if(pixels.begin(), pixels.end(), [&](Pixel p) {
        // Tests the pixel's centre: at scale 0.5, pixel 10 lies at design x 10.5 / 0.5 = 21. Box
        // edges count as inside.
        const float x = (static_cast<float>(p.x) + 0.5f) / scale;
        const float y = (static_cast<float>(p.y) + 0.5f) / scale;
        return x >= box.x0 && x <= box.x1 && y >= box.y0 && y <= box.y1;
    }));
}

}  // namespace fd::art::testing
