/*
 * Boils a list of measurements down to its mean, extremes and two percentiles, which it reads off
 * one sorted copy.
 */
#include "sample_summary.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace fd::bench {
namespace {

double NearestRank(const std::vector<double>& sorted, double fraction) {
    const auto rank = static_cast<std::size_t>(std::ceil(fraction * sorted.size()));
    return sorted[std::clamp<std::size_t>(rank, 1, sorted.size()) - 1];
}

}  // namespace

SampleSummary Summarise(std::vector<double> samples) {
    if (samples.empty())
        return {};
    std::sort(samples.begin(), samples.end());
    SampleSummary summary;
    summary.mean = std::accumulate(samples.begin(), samples.end(), 0.0) / samples.size();
    summary.median = NearestRank(samples, 0.5);
    summary.p95 = NearestRank(samples, 0.95);
    summary.min = samples.front();
    summary.max = samples.back();
    return summary;
}

}  // namespace fd::bench
