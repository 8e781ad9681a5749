/*
 * Draws uniform numbers from one seeded engine, swapping reversed ends first because the standard
 * distributions need them in order.
 */
#include "platform/random_source.h"

#include <utility>

namespace fd {

int RandomSource::Range(int min, int max) {
    if (min > max)
        std::swap(min, max);
    return std::uniform_int_distribution<int>(min, max)(engine_);
}

float RandomSource::Range(float min, float max) {
    if (min > max)
        std::swap(min, max);
    // Equal ends use up no random number.
    if (min == max)
        return min;
    return std::uniform_real_distribution<float>(min, max)(engine_);
}

}  // namespace fd
