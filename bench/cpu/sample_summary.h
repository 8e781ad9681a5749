#pragma once

#include <vector>

namespace fd::bench {

/// The spread of a set of samples; the percentiles are nearest-rank.
struct SampleSummary {
    double mean = 0;
    double median = 0;
    double p95 = 0;
    double min = 0;
    double max = 0;
};

/// Summarises `samples` (all zero when there are none).
SampleSummary Summarise(std::vector<double> samples);

}  // namespace fd::bench
