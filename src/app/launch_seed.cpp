/*
 * Picks the seed for a launch, gives it to the engine and logs it for replay.
 */
#include "app/launch_seed.h"

#include <random>
#include <string>

#include "platform/engine.h"
#include "platform/log.h"

namespace fd {

std::uint64_t LaunchSeed(const LaunchOptions& options) {
    if (options.seed)
        return *options.seed;
    std::random_device entropy;
    // Two draws fill the high and low halves; the cast comes first because shifting a 32-bit value
    // by 32 is undefined.
    return (static_cast<std::uint64_t>(entropy()) << 32) ^ entropy();
}

std::uint64_t SeedLaunch(Engine& engine, const LaunchOptions& options) {
    const std::uint64_t seed = LaunchSeed(options);
    engine.random().Seed(seed);
    Log("random seed " + std::to_string(seed) + " (--seed " + std::to_string(seed) +
        " plays this launch again)");
    return seed;
}

}  // namespace fd
