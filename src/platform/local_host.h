#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/host_bridge.h"

namespace fd {

/// The desktop host: there is no ad network, so every request is logged and rewarded videos
/// are granted or refused by a policy (tests script it; the game grants them).
class LocalHost : public HostApp {
  public:
    /// Decides whether a requested video pays out; by default every video does.
    using Policy = std::function<bool(const std::string& kind)>;

    explicit LocalHost(HostBridge& bridge, Policy policy = nullptr)
        : bridge_(bridge), policy_(std::move(policy)) {}

    void RequestRewardedVideo(const std::string& kind) override;
    void RequestInterstitial() override { requests_.push_back("interstitial"); }
    void OpenServicePage() override { requests_.push_back("service"); }
    void OpenOtherGamesPage() override { requests_.push_back("other-games"); }
    void RequestHide() override { requests_.push_back("hide"); }

    void set_policy(Policy policy) { policy_ = std::move(policy); }
    /// Every request so far: "video:<kind>", "interstitial", "service", "other-games", "hide".
    const std::vector<std::string>& requests() const { return requests_; }

  private:
    HostBridge& bridge_;
    Policy policy_;
    std::vector<std::string> requests_;
};

}  // namespace fd
