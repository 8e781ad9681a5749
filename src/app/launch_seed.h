#pragma once

#include <cstdint>

#include "app/launch_options.h"

namespace fd {

class Engine;

/// The seed of this launch's random numbers: the one `--seed` asked for, else a fresh one from
/// the system's entropy, so every launch plays differently unless it is being replayed.
std::uint64_t LaunchSeed(const LaunchOptions& options);

/// Seeds the engine's random source for this launch and logs the seed; returns it.
std::uint64_t SeedLaunch(Engine& engine, const LaunchOptions& options);

}  // namespace fd
