#pragma once

#include <algorithm>

namespace fd {

/// A rectangle of a drawable surface, in whole pixels from its bottom left.
struct PixelRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    /// Whether it holds no pixel.
    bool empty() const { return width <= 0 || height <= 0; }
    /// How many pixels it holds.
    long area() const { return empty() ? 0 : static_cast<long>(width) * height; }
};

/// The smallest rectangle holding both; an empty one adds nothing.
inline PixelRect Union(const PixelRect& a, const PixelRect& b) {
    if (a.empty())
        return b;
    if (b.empty())
        return a;
    const int x = std::min(a.x, b.x), y = std::min(a.y, b.y);
    return {x, y, std::max(a.x + a.width, b.x + b.width) - x,
            std::max(a.y + a.height, b.y + b.height) - y};
}

/// The pixels both hold; empty when they share none.
inline PixelRect Intersection(const PixelRect& a, const PixelRect& b) {
    const int x = std::max(a.x, b.x), y = std::max(a.y, b.y);
    const int right = std::min(a.x + a.width, b.x + b.width);
    const int top = std::min(a.y + a.height, b.y + b.height);
    if (a.empty() || b.empty() || right <= x || top <= y)
        return {};
    return {x, y, right - x, top - y};
}

/// Whether the two share a pixel.
inline bool Overlap(const PixelRect& a, const PixelRect& b) {
    return !a.empty() && !b.empty() && a.x < b.x + b.width && b.x < a.x + a.width &&
           a.y < b.y + b.height && b.y < a.y + a.height;
}

}  // namespace fd
