#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>

namespace fd {

/// What a rewarded video pays for; it travels to the host and back as its decimal number.
enum class RewardKind { None = 0, AddCoin = 1, Video = 2 };

/// The host application's side of the bridge: adverts and host pages live there.
class HostApp {
  public:
    virtual ~HostApp() = default;
    /// Asks for a rewarded video of `kind` (its decimal number); the host later reports the
    /// reward through `HostBridge::ReportRewardEarned`, or nothing on failure or cancel.
    virtual void RequestRewardedVideo(const std::string& kind) = 0;
    virtual void RequestInterstitial() = 0;
    virtual void OpenServicePage() = 0;
    virtual void OpenOtherGamesPage() = 0;
    virtual void RequestHide() = 0;
};

/// The one bridge between the game and its host: rewarded videos with a success handler per
/// kind, interstitials, host pages. Success reports may arrive on any thread; handlers run on
/// the main thread.
class HostBridge {
  public:
    using Handler = std::function<void()>;
    using Poster = std::function<void(std::function<void()>)>;

    /// Stores `on_success` as the handler of `kind` (replacing an earlier one) and asks the host
    /// for a video. The handler stays stored after it runs.
    void ShowRewardedVideo(RewardKind kind, Handler on_success);
    /// Asks the host for an interstitial, without waiting.
    void ShowInterstitial();
    void OpenServicePage();
    void OpenOtherGamesPage();
    void RequestHide();

    /// The host reports a reward earned for a kind given as decimal text. Anything that is not
    /// a decimal kind, or a kind without a handler, is logged and ignored.
    void ReportRewardEarned(const std::string& kind);

    /// Where requests go (null: they are only logged).
    void SetHost(std::unique_ptr<HostApp> host) { host_ = std::move(host); }
    HostApp* host() const { return host_.get(); }
    /// How reports reach the main thread (the engine's Post); without one they run at once.
    void SetMainThreadPoster(Poster poster) { poster_ = std::move(poster); }
    /// Forgets every handler (between tests).
    void Reset();

  private:
    void RunHandler(const std::string& kind);

    std::unique_ptr<HostApp> host_;
    Poster poster_;
    std::map<int, Handler> handlers_;
};

/// The shared bridge. One of the few globals: the host lives outside every scene.
HostBridge& Bridge();

}  // namespace fd
