/*
 * Draws a whole number below an exclusive bound: 3 and 6 give 3, 4 or 5.
 */
#include "effects/exclusive_draw.h"

#include "platform/random_source.h"

namespace fd {

int DrawBelow(RandomSource& random, int min, int maxExclusive) {
    if (maxExclusive <= min)
        return min;
    return random.Range(min, maxExclusive - 1);
}

}  // namespace fd
