/*
 * Stands in for a real device: it records addresses instead of opening them, and tells a time that
 * is set by hand or moves along with a game clock.
 */
#include "platform/device_services.h"

#include <cmath>

#include "platform/game_clock.h"
#include "platform/log.h"

namespace fd {

bool HeadlessDevice::OpenUrl(const std::string& url) {
    opened_urls.push_back(url);
    Log("device: open " + url);
    return true;
}

UtcTime HeadlessDevice::UtcNow() {
    if (!clock_)
        return now;
    // Whole seconds only: 2.7 seconds on the clock move the time by 2.
    const double passed = std::floor(clock_->real_time() - followed_since_);
    return now + std::chrono::seconds{static_cast<long long>(passed)};
}

void HeadlessDevice::FollowClock(const GameClock* clock) {
    // Must come before the clock is replaced, so that the time passed on the old one is kept.
    now = UtcNow();
    clock_ = clock;
    followed_since_ = clock ? clock->real_time() : 0;
}

void HeadlessDevice::SetNow(UtcTime time) {
    now = time;
    followed_since_ = clock_ ? clock_->real_time() : 0;
}

}  // namespace fd
