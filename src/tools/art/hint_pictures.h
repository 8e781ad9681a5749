#pragma once

#include <functional>
#include <string>
#include <vector>

#include "tools/art/canvas.h"

namespace fd::art {

/// Design size of every hint picture: a square of this many units.
inline constexpr int kHintSize = 256;

/// One picture of the hint panel: the name of the display object it belongs to (also its file
/// name) and how to draw it in colour on a transparent canvas of kHintSize units.
struct HintPicture {
    std::string name;
    std::function<void(Canvas&)> draw;
};

/// Every hint picture: one per attribute value the rosters use, one per yes/no attribute, and
/// the yes and no badges.
const std::vector<HintPicture>& HintPictures();

}  // namespace fd::art
