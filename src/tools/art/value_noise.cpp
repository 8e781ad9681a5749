/*
 * Keeps a grid of random values and blends between its points to give smooth noise. At finds the
 * four grid points round a position through Lattice, which wraps the indices, and Fractal averages
 * several calls of At at rising frequencies.
 */
#include "tools/art/value_noise.h"

#include <algorithm>
#include <cmath>
#include <random>

namespace fd::art {

ValueNoise::ValueNoise(std::uint32_t seed, int periodX, int periodY)
    : periodX_(std::max(periodX, 1)), periodY_(std::max(periodY, 1)) {
    std::mt19937 random(seed);
    values_.resize(static_cast<std::size_t>(periodX_) * static_cast<std::size_t>(periodY_));
    for (float& v : values_) {
        // The raw output, not a distribution, so every standard library gives the same picture.
        v = static_cast<float>(random()) / static_cast<float>(std::mt19937::max());
    }
}

float ValueNoise::Lattice(int x, int y) const {
    // In C++ the remainder of a negative index is negative or zero, hence the second step: with
    // period 8, -1 stays -1, then becomes 7, while 9 gives 1.
    const int px = ((x % periodX_) + periodX_) % periodX_;
    const int py = ((y % periodY_) + periodY_) % periodY_;
    return values_[static_cast<std::size_t>(py) * periodX_ + px];
}

float ValueNoise::At(float x, float y) const {
    const float fx = std::floor(x);
    const float fy = std::floor(y);
    const int ix = static_cast<int>(fx);
    const int iy = static_cast<int>(fy);
    const auto smooth = [](float t) { return t * t * (3 - 2 * t); };
    const float tx = smooth(x - fx);
    const float ty = smooth(y - fy);
    const float top = Lattice(ix, iy) + (Lattice(ix + 1, iy) - Lattice(ix, iy)) * tx;
    const float bottom = Lattice(ix, iy + 1) + (Lattice(ix + 1, iy + 1) - Lattice(ix, iy + 1)) * tx;
    return top + (bottom - top) * ty;
}

float ValueNoise::Fractal(float x, float y, int octaves) const {
    float sum = 0;
    float weight = 1;
    float total = 0;
    for (int i = 0; i < octaves; ++i) {
        sum += At(x, y) * weight;
        total += weight;
        // Doubling keeps whole periods whole: with period 8, a shift of 8 becomes 16, so the finer
        // octaves wrap at the same edges.
        x *= 2;
        y *= 2;
        weight /= 2;
    }
    return total > 0 ? sum / total : 0;
}

}  // namespace fd::art
