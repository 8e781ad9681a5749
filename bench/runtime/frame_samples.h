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
    /// Prints "name: median X ms, p99 Y ms over N frames", and "; processor Z ms a frame" and
    /// "; the first W ms" (where a stretch's new pictures and copies are made) when asked.
    void Print(const char* name, double cpu_ms = -1, bool first = false) const {
        std::printf("%s: median %.2f ms, p99 %.2f ms over %zu frames", name, Percentile(0.5),
                    Percentile(0.99), samples_.size());
        if (cpu_ms >= 0)
            std::printf("; processor %.2f ms a frame", cpu_ms);
        if (first && !samples_.empty())
            std::printf("; the first %.2f ms", samples_.front());
        std::printf("\n");
    }

  private:
    std::vector<double> samples_;
};

}  // namespace fd::bench
