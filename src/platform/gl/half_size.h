#pragma once

#include <cstdint>
#include <vector>

namespace fd {

/// An RGBA picture at half the width and height (each at least 1), every pixel the average of
/// the 2x2 block it covers, weighted by opacity so see-through pixels do not darken edges.
std::vector<std::uint8_t> HalfSize(const std::uint8_t* rgba, int width, int height);

}  // namespace fd
