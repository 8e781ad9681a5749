#pragma once

#include <cstdint>
#include <optional>
#include <ostream>

namespace fd {

class Engine;

/// Runs an engine without a window for a stretch of game time, in frames of 1/60 s as fast as
/// they compute, and reports what happened: scene loads and log lines, each with its time.
class HeadlessRun {
  public:
    /// Runs `seconds` of game time (or until the game quits) and writes the report to `out`,
    /// naming the random seed when one is given.
    static void Run(Engine& engine, double seconds, std::ostream& out,
                    std::optional<std::uint64_t> seed = std::nullopt);
};

}  // namespace fd
