#pragma once

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace fd::bench {

/// Prints the milliseconds since the launch time that run.sh put in FACEDOWN_LAUNCH_NS (wall
/// clock nanoseconds taken just before starting the program), as "first frame after X ms".
inline void PrintTimeSinceLaunch() {
    const char* launch = std::getenv("FACEDOWN_LAUNCH_NS");
    if (!launch)
        return;
    const auto now = std::chrono::duration_cast<std::chrono::nanoseconds>(
                         std::chrono::system_clock::now().time_since_epoch())
                         .count();
    std::printf("first frame after %.1f ms\n", static_cast<double>(now - std::stoll(launch)) / 1e6);
    std::fflush(stdout);
}

}  // namespace fd::bench
