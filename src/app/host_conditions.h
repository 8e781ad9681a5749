#pragma once

#include <memory>

#include "app/launch_options.h"
#include "platform/device/sdl_device.h"
#include "platform/local_host.h"

namespace fd {

/// The desktop device, reporting no network when the command line asked for `--offline`.
std::unique_ptr<SdlDevice> MakeDevice(const LaunchOptions& options);

/// Makes every rewarded video unavailable when the command line asked for `--no-videos`.
void ApplyHostConditions(const LaunchOptions& options, LocalHost& host);

}  // namespace fd
