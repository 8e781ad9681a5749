#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <vector>

namespace fd {

class GameClock;

using UtcTime = std::chrono::sys_seconds;

/// What the game asks of the device: its language, the network, store pages and the clock.
class DeviceServices {
  public:
    virtual ~DeviceServices() = default;
    /// The system language as a lower-case ISO code ("es", "ca", "en"), or none if unknown.
    virtual std::optional<std::string> SystemLanguage() = 0;
    /// Whether the device can reach the network.
    virtual bool NetworkReachable() = 0;
    /// Opens a store or web address; returns false (and logs) when nothing can open it.
    virtual bool OpenUrl(const std::string& url) = 0;
    /// The current UTC time to the whole second.
    virtual UtcTime UtcNow() = 0;
};

/// The device of tests and of the automation driver: everything is set by hand.
class HeadlessDevice : public DeviceServices {
  public:
    std::optional<std::string> SystemLanguage() override { return language; }
    bool NetworkReachable() override { return reachable; }
    bool OpenUrl(const std::string& url) override;
    /// `now`, plus the whole seconds of real time since `FollowClock` or `SetNow` when the
    /// device follows a clock.
    UtcTime UtcNow() override;

    /// From now on the UTC time moves with `clock`'s real time (null: it stays at `now`).
    void FollowClock(const GameClock* clock);
    /// Sets the UTC time; a followed clock moves it on from here.
    void SetNow(UtcTime time);

    std::optional<std::string> language = "en";
    bool reachable = true;
    UtcTime now = std::chrono::sys_days{std::chrono::year{2026} / 12 / 22};
    std::vector<std::string> opened_urls;

  private:
    const GameClock* clock_ = nullptr;
    double followed_since_ = 0;
};

}  // namespace fd
