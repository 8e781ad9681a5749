// The host's reward reports arrive as text from outside the game: lines of kinds, one a line.
// Only a decimal kind with a handler may run one, and then exactly once per report.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <sstream>
#include <string>

#include "platform/host_bridge.h"
#include "platform/log.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    [[maybe_unused]] static const bool quiet = [] {
        fd::SetLogToStderr(false);
        return true;
    }();
    fd::HostBridge& bridge = fd::Bridge();
    bridge.Reset();
    int paid = 0;
    bridge.ShowRewardedVideo(fd::RewardKind::AddCoin, [&paid] { ++paid; });
    std::istringstream lines(std::string(reinterpret_cast<const char*>(data), size));
    int expected = 0;
    for (std::string line; std::getline(lines, line);) {
        const int before = paid;
        bridge.ReportRewardEarned(line);
        if (paid - before > 1)
            std::abort();
        expected += paid - before;
    }
    if (paid != expected)
        std::abort();
    bridge.Reset();
    return 0;
}
