#pragma once

#include <algorithm>
#include <cstdio>
#include <vector>

namespace fd::bench {

/// Frame times in milliseconds, summarised as median and 99th percentile.
class FrameSamples {
  public:
    void Add(double ms) { samples_.push_back(ms); }
    double Percentile(double p) const {
        if (samples_.empty())
            return 0;
        std::vector<double> sorted = samples_;
        std::sort(sorted.begin(), sorted.end());
        const auto i = static_cast<std::size_t>(p * static_cast<double>(sorted.size() - 1) + 0.5);
        return sorted[i];
    }
    /// Prints "name: median X ms, p99 Y ms over N frames", and "; processor Z ms a frame" when
    /// that is given.
    void Print(const char* name, double cpu_ms = -1) const {
        std::printf("%s: median %.2f ms, p99 %.2f ms over %zu frames", name, Percentile(0.5),
                    Percentile(0.99), samples_.size());
        if (cpu_ms >= 0)
            std::printf("; processor %.2f ms a frame", cpu_ms);
        std::printf("\n");
    }

  private:
    std::vector<double> samples_;
};

}  // namespace fd::bench
