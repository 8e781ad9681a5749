#pragma once

#include "tools/art/shape.h"

namespace fd::art {

/// A question mark of the given height, centred on `centre`, with strokes of `weight`
/// (a fraction of the height; about 0.16 reads well).
Shape QuestionMark(Vec2 centre, float height, float weight = 0.16f);

}  // namespace fd::art
