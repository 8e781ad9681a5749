#pragma once

#include <cstdint>
#include <vector>

namespace fd::art {

/// Smooth random values from 0 to 1 over the plane, repeating every `periodX` units across and
/// `periodY` down, so textures made from it tile without a seam. The same seed, the same noise.
class ValueNoise {
  public:
    /// Noise with one random value per whole unit.
    ValueNoise(std::uint32_t seed, int periodX, int periodY);

    /// The noise at (x, y).
    float At(float x, float y) const;
    /// Several octaves summed, each twice as fine and half as strong; still from 0 to 1.
    float Fractal(float x, float y, int octaves) const;

  private:
    float Lattice(int x, int y) const;

    int periodX_;
    int periodY_;
    std::vector<float> values_;
};

}  // namespace fd::art
