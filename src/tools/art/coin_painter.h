#pragma once

#include "tools/art/canvas.h"

namespace fd::art {

/// Design size of a coin face: a square of this many units.
inline constexpr int kCoinSize = 256;

/// The two faces of the toss coin.
enum class CoinFace { Cara, Cruz };

/// Draws one gold coin face filling the square: a head in profile for Cara, a cross for Cruz.
void DrawCoinFace(Canvas& canvas, CoinFace face);

}  // namespace fd::art
