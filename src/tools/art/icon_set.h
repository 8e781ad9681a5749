#pragma once

#include <string>
#include <vector>

#include "tools/art/canvas.h"

namespace fd::art {

/// Design size of every icon: a square of this many units.
inline constexpr int kIconSize = 128;

/// One interface icon: its file name (without extension) and how to draw it in white on a
/// transparent canvas of kIconSize units.
struct Icon {
    std::string name;
    void (*draw)(Canvas& canvas);
};

/// Every icon the screens use, in a fixed order.
const std::vector<Icon>& IconSet();

}  // namespace fd::art
