/*
 * Reduces captured screens to numbers a test can hold against a tolerance, and maps world points
 * to the pixels where they appear. A projected point can serve as the centre of a region, whose
 * mean then goes to the colour comparison. Pictures are read row by row, four bytes a pixel, and
 * nothing is kept between calls.
 */
#include "screen_checks.h"

#include <algorithm>
#include <cmath>
#include <set>

#include "platform/gl/camera_view.h"

namespace fd::testing {

RegionColour RegionAt(const ScreenPicture& picture, Vec2 centre, int radius) {
    RegionColour region;
    std::vector<Vec3> pixels;
    const int cx = static_cast<int>(std::lround(centre.x));
    const int cy = static_cast<int>(std::lround(centre.y));
    for (int y = std::max(0, cy - radius); y <= std::min(picture.height - 1, cy + radius); ++y) {
        for (int x = std::max(0, cx - radius); x <= std::min(picture.width - 1, cx + radius); ++x) {
            const std::size_t i = (static_cast<std::size_t>(y) * picture.width + x) * 4;
            pixels.emplace_back(picture.rgba[i], picture.rgba[i + 1], picture.rgba[i + 2]);
        }
    }
    // A square wholly outside the picture reads as black with no spread.
    if (pixels.empty())
        return region;
    for (const Vec3& p : pixels)
        region.mean += p / static_cast<float>(pixels.size());
    float variance = 0;
    for (const Vec3& p : pixels) {
        const Vec3 d = p - region.mean;
        // Three channels a pixel share the divisor: black beside (6, 6, 6) has mean 3, two squared
        // lengths of 27 over 6, and so a spread of 3.
        variance += glm::dot(d, d) / (3.0f * static_cast<float>(pixels.size()));
    }
    region.spread = std::sqrt(variance);
    return region;
}

Vec2 Project(const Scene& scene, Vec3 world, Vec2 screen) {
    const auto view = CameraView::Of(scene, screen.x / screen.y);
    if (!view)
        return {-1, -1};
    const glm::vec4 clip = view->projection * view->view * glm::vec4(world, 1);
    const Vec2 ndc = Vec2(clip) / clip.w;
    // Clip space has y up and the screen y down, hence the flip: (0, 0) lands at (270, 585) on
    // 540x1170.
    return {(ndc.x + 1) / 2 * screen.x, (1 - ndc.y) / 2 * screen.y};
}

int DistinctColours(const ScreenPicture& picture) {
    std::set<int> colours;
    for (int y = 0; y < picture.height; y += 7) {
        for (int x = 0; x < picture.width; x += 7) {
            const std::size_t i = (static_cast<std::size_t>(y) * picture.width + x) * 4;
            // Sixteen levels a channel, packed into 12 bits: pure red becomes 0xF00, and 0 to 15
            // count as one shade.
            colours.insert((picture.rgba[i] / 16) << 8 | (picture.rgba[i + 1] / 16) << 4 |
                           (picture.rgba[i + 2] / 16));
        }
    }
    return static_cast<int>(colours.size());
}

bool Near(Vec3 colour, Vec3 expected, float tolerance) {
    const Vec3 d = glm::abs(colour - expected);
    return d.x <= tolerance && d.y <= tolerance && d.z <= tolerance;
}

PictureDifference Difference(const ScreenPicture& a, const ScreenPicture& b) {
    // Two bytes differ by 255 at most, so 256 can only mean a mismatch in size.
    if (a.width != b.width || a.height != b.height || a.rgba.size() != b.rgba.size())
        return {256, static_cast<long>(std::max(a.rgba.size(), b.rgba.size()) / 4)};
    PictureDifference d;
    for (std::size_t i = 0; i < a.rgba.size(); i += 4) {
        int here = 0;
        for (std::size_t c = 0; c < 4; ++c)
            here = std::max(here, std::abs(int{a.rgba[i + c]} - int{b.rgba[i + c]}));
        d.largest = std::max(d.largest, here);
        d.pixels += here > 0 ? 1 : 0;
    }
    return d;
}

}  // namespace fd::testing
