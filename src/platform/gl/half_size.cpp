/*
 * Shrinks RGBA pictures with a 2x2 box filter in integer arithmetic. SmallerCopies feeds each
 * result back into HalfSize until both sides are 1, so a 5x2 picture gives 2x1, then 1x1.
 */
#include "platform/gl/half_size.h"

#include <algorithm>

namespace fd {

std::vector<std::uint8_t> HalfSize(const std::uint8_t* rgba, int width, int height) {
    const int w = std::max(1, width / 2), h = std::max(1, height / 2);
    std::vector<std::uint8_t> out(static_cast<std::size_t>(w) * h * 4);
    auto at = [&](int x, int y) {
        // Clamping matters when a side is 1, where 2 * x + 1 would read past the edge. An odd side
        // above 1 loses its last row or column: width 5 reads columns 0 to 3.
        x = std::min(x, width - 1);
        y = std::min(y, height - 1);
        return rgba + (static_cast<std::size_t>(y) * width + x) * 4;
    };
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            const std::uint8_t* p[4] = {at(2 * x, 2 * y), at(2 * x + 1, 2 * y),
                                        at(2 * x, 2 * y + 1), at(2 * x + 1, 2 * y + 1)};
            unsigned alpha = 0, colour[3] = {0, 0, 0};
            for (const std::uint8_t* q : p) {
                alpha += q[3];
                for (int c = 0; c < 3; ++c)
                    colour[c] += static_cast<unsigned>(q[c]) * q[3];
            }
            std::uint8_t* o = out.data() + (static_cast<std::size_t>(y) * w + x) * 4;
            for (int c = 0; c < 3; ++c) {
                // One opaque pixel of red 200 beside three clear ones gives (51000 + 127) / 255 =
                // 200, with alpha 64. Four clear pixels have no weight to divide by, so their
                // colours are averaged plainly.
                o[c] = alpha ? static_cast<std::uint8_t>((colour[c] + alpha / 2) / alpha)
                             : static_cast<std::uint8_t>(
                                   (p[0][c] + p[1][c] + p[2][c] + p[3][c] + 2) / 4);
            }
            o[3] = static_cast<std::uint8_t>((alpha + 2) / 4);
        }
    }
    return out;
}

std::vector<std::vector<std::uint8_t>> SmallerCopies(const std::uint8_t* rgba, int width,
                                                     int height) {
    std::vector<std::vector<std::uint8_t>> levels;
    const std::uint8_t* previous = rgba;
    while (width > 1 || height > 1) {
        levels.push_back(HalfSize(previous, width, height));
        width = std::max(1, width / 2);
        height = std::max(1, height / 2);
        // Points into the level's own buffer, which stays put when the outer vector grows and
        // moves its elements.
        previous = levels.back().data();
    }
    return levels;
}

}  // namespace fd
