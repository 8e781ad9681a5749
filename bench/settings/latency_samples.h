#pragma once

#include <chrono>
#include <cstddef>
#include <vector>

namespace fd::bench {

/// Per-call latencies of one operation, for medians and tail percentiles.
class LatencySamples {
  public:
    /// Times `calls` back-to-back runs of `operation` and records the time of one call.
    template <typename Operation>
    void Time(Operation&& operation, std::size_t calls = 1) {
        const auto start = std::chrono::steady_clock::now();
        for (std::size_t n = 0; n < calls; ++n)
            operation();
        const auto elapsed = std::chrono::steady_clock::now() - start;
        samples_.push_back(std::chrono::duration<double, std::micro>(elapsed).count() /
                           static_cast<double>(calls));
    }

    /// The latency below which `fraction` of the samples lie, in microseconds (0 when empty).
    double Percentile(double fraction) const;

  private:
    std::vector<double> samples_;
};

}  // namespace fd::bench
