/*
 * Turns the command line's offline and no-videos switches into the state of the device and the
 * host; each is logged, and without them nothing is changed.
 */
#include "app/host_conditions.h"

#include "platform/log.h"

namespace fd {

std::unique_ptr<SdlDevice> MakeDevice(const LaunchOptions& options) {
    auto device = std::make_unique<SdlDevice>();
    if (options.offline) {
        device->ForceNetwork(false);
        Log("device: offline for this run");
    }
    return device;
}

void ApplyHostConditions(const LaunchOptions& options, LocalHost& host) {
    if (options.no_videos) {
        host.set_videos_available(false);
        Log("host: no rewarded videos on this run");
    }
}

}  // namespace fd
