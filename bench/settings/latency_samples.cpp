/*
 * Picks a percentile by nearest rank from a copy, leaving the samples in recorded order.
 */
#include "latency_samples.h"

#include <algorithm>
#include <cmath>

namespace fd::bench {

double LatencySamples::Percentile(double fraction) const {
    if (samples_.empty())
        return 0;
    std::vector<double> sorted = samples_;
    // For ten samples, 0.5 gives ceil(5) - 1 = 4, the fifth smallest.
    const auto rank =
        static_cast<std::size_t>(std::ceil(fraction * static_cast<double>(sorted.size())) - 1);
    const auto nth =
        sorted.begin() + static_cast<std::ptrdiff_t>(std::min(rank, sorted.size() - 1));
    std::nth_element(sorted.begin(), nth, sorted.end());
    return *nth;
}

}  // namespace fd::bench
