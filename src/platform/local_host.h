#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/host_bridge.h"

namespace fd {

/// The desktop host: there is no ad network, so every request is logged, and a rewarded video
/// is granted at once, shown by a stand-in that the player may close early, or withheld.
class LocalHost : public HostApp {
  public:
    /// Decides whether a requested video pays out; by default every video does.
    using Policy = std::function<bool(const std::string& kind)>;
    /// How one video ends: watched to the end, failed to load, or closed early by the player.
    enum class Outcome { Grant, Fail, Cancel };
    /// Shows a video for `kind` and calls `done` with true when it was watched to the end.
    using Presenter =
        std::function<void(const std::string& kind, std::function<void(bool watched)> done)>;

    explicit LocalHost(HostBridge& bridge, Policy policy = nullptr)
        : bridge_(bridge), policy_(std::move(policy)) {}

    void RequestRewardedVideo(const std::string& kind) override;
    void RequestInterstitial() override;
    void OpenServicePage() override;
    void OpenOtherGamesPage() override;
    void RequestHide() override;

    void set_policy(Policy policy) { policy_ = std::move(policy); }
    /// Where videos are shown; without one a video is granted at once.
    void set_presenter(Presenter presenter) { presenter_ = std::move(presenter); }
    /// What opens the host's pages and performs its hide action ("service", "other-games",
    /// "hide"); without one they are only logged.
    void set_page_opener(std::function<void(const std::string& page)> opener) {
        page_opener_ = std::move(opener);
    }
    /// Decides the next video alone, whatever the policy or the presenter would do.
    void set_next_outcome(Outcome outcome) { next_ = outcome; }
    /// Whether this host has videos at all; without them every request goes unanswered.
    void set_videos_available(bool available) { videos_available_ = available; }
    /// Every request so far: "video:<kind>", "interstitial", "service", "other-games", "hide".
    const std::vector<std::string>& requests() const { return requests_; }

  private:
    void Settle(const std::string& kind, Outcome outcome);
    void OpenPage(const std::string& page);

    HostBridge& bridge_;
    Policy policy_;
    Presenter presenter_;
    std::function<void(const std::string&)> page_opener_;
    std::optional<Outcome> next_;
    bool videos_available_ = true;
    std::vector<std::string> requests_;
    // Expires with the host, so a video that ends after it (its scene torn down later) is
    // ignored.
    std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};

}  // namespace fd
