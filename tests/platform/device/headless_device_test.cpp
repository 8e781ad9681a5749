#include <gtest/gtest.h>

#include "platform/device_services.h"
#include "platform/game_clock.h"

namespace fd {
namespace {

using std::chrono::seconds;

// A countdown is only watchable when the device's clock moves with the frames: whole seconds
// of real time, counted from the moment it was set, never from the engine's start.
TEST(HeadlessDevice, UtcClockMovesWithRealTimeOnceItFollowsOne) {
    HeadlessDevice device;
    GameClock clock;
    const UtcTime start = device.now;
    clock.set_real_time(5);
    EXPECT_EQ(device.UtcNow(), start) << "frozen until it follows a clock";
    device.FollowClock(&clock);
    clock.set_real_time(7.9);
    EXPECT_EQ(device.UtcNow(), start + seconds{2}) << "whole seconds only";
    device.SetNow(start + seconds{100});
    EXPECT_EQ(device.UtcNow(), start + seconds{100});
    clock.set_real_time(9.1);
    EXPECT_EQ(device.UtcNow(), start + seconds{101});
    device.FollowClock(nullptr);
    clock.set_real_time(50);
    EXPECT_EQ(device.UtcNow(), start + seconds{101}) << "keeps the time it had reached";
}

}  // namespace
}  // namespace fd
