#pragma once

#include <cstdint>
#include <random>

namespace fd {

/// The engine's random numbers: uniform draws over inclusive ranges. Seeded, so tests and
/// replays repeat exactly.
class RandomSource {
  public:
    explicit RandomSource(std::uint64_t seed = 20261222) : engine_(seed) {}

    /// Restarts the sequence from `seed`.
    void Seed(std::uint64_t seed) { engine_.seed(seed); }
    /// A uniform integer from `min` to `max`, both included (the ends are swapped if reversed).
    int Range(int min, int max);
    /// A uniform fraction from `min` to `max`.
    float Range(float min, float max);
    /// A uniform fraction from 0 to 1.
    float Value() { return Range(0.0f, 1.0f); }

  private:
    std::mt19937_64 engine_;
};

}  // namespace fd
