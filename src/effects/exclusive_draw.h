#pragma once

namespace fd {

class RandomSource;

/// A uniform whole number from `min` to `maxExclusive` − 1; `min` itself when the range holds
/// no number (the bounds equal, or the maximum below the minimum).
int DrawBelow(RandomSource& random, int min, int maxExclusive);

}  // namespace fd
