#pragma once

#include <cstdint>
#include <vector>

namespace fd {

/// An RGBA picture at half the width and height (each at least 1), every pixel the average of
/// the 2x2 block it covers, weighted by opacity so see-through pixels do not darken edges.
std::vector<std::uint8_t> HalfSize(const std::uint8_t* rgba, int width, int height);

/// The smaller copies of an RGBA picture for its mip levels: each half the one before, down to
/// 1x1 (none for a 1x1 picture).
std::vector<std::vector<std::uint8_t>> SmallerCopies(const std::uint8_t* rgba, int width,
                                                     int height);

}  // namespace fd
