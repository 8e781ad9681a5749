#pragma once

#include <string>
#include <vector>

#include "tools/art/canvas.h"

namespace fd::art {

/// Design width of a flag picture.
inline constexpr int kFlagWidth = 192;
/// Design height of a flag picture (3 by 2 with the width).
inline constexpr int kFlagHeight = 128;

/// The language codes that have a flag picture, in the order the language panel lists them.
const std::vector<std::string>& FlagCodes();

/// Draws the flag of language `code` ("ES", "DE", "FR", "IT", "PT" or "EN") with rounded
/// corners on a transparent canvas; returns false and draws nothing for any other code.
bool DrawFlag(Canvas& canvas, const std::string& code);

}  // namespace fd::art
