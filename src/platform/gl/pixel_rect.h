#pragma once

namespace fd {

/// A rectangle of a drawable surface, in whole pixels from its bottom left.
struct PixelRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

}  // namespace fd
