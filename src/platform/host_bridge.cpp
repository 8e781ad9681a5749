/*
 * Passes requests from the game to the host and turns the host's reward reports into calls of
 * stored handlers. A report goes through the poster when one is set; then its text is parsed and
 * the number looked up among the handlers.
 */
#include "platform/host_bridge.h"

#include <charconv>
#include <optional>

#include "platform/log.h"

namespace fd {
namespace {

// The parse stops at the first character it cannot use, so `ptr` must reach the end: "2" gives 2,
// while "2x", " 2" and an empty text give nothing, as does a number too large for int.
std::optional<int> ParseDecimalKind(const std::string& text) {
    int value = 0;
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, value);
    if (text.empty() || ec != std::errc{} || ptr != end)
        return std::nullopt;
    return value;
}

}  // namespace

void HostBridge::ShowRewardedVideo(RewardKind kind, Handler on_success) {
    const int number = static_cast<int>(kind);
    // Stored before the request goes out, so a host that reports during the call finds it.
    handlers_[number] = std::move(on_success);
    Log("host: rewarded video requested, kind " + std::to_string(number));
    if (host_)
        host_->RequestRewardedVideo(std::to_string(number));
}

void HostBridge::ShowInterstitial() {
    LogDebug("host: interstitial requested");
    if (host_)
        host_->RequestInterstitial();
}

void HostBridge::OpenServicePage() {
    Log("host: customer-service page requested");
    if (host_)
        host_->OpenServicePage();
}

void HostBridge::OpenOtherGamesPage() {
    Log("host: more-games page requested");
    if (host_)
        host_->OpenOtherGamesPage();
}

void HostBridge::RequestHide() {
    Log("host: hide requested");
    if (host_)
        host_->RequestHide();
}

void HostBridge::ReportRewardEarned(const std::string& kind) {
    if (poster_) {
        // `kind` is captured by value because the task may run after the caller's string is gone.
        poster_([this, kind] { RunHandler(kind); });
    } else {
        RunHandler(kind);
    }
}

void HostBridge::RunHandler(const std::string& kind) {
    const std::optional<int> number = ParseDecimalKind(kind);
    if (!number) {
        Log("host: ignored a reward report that is not a decimal kind: \"" + kind + "\"");
        return;
    }
    auto it = handlers_.find(*number);
    // Calling an empty std::function would throw, so one counts as no handler.
    if (it == handlers_.end() || !it->second) {
        Log("host: ignored a reward report for kind " + std::to_string(*number) +
            " without a handler");
        return;
    }
    Handler handler = it->second;  // the handler may replace itself while it runs
    handler();
}

void HostBridge::Reset() {
    handlers_.clear();
    poster_ = nullptr;
    host_.reset();
}

HostBridge& Bridge() {
    static HostBridge bridge;
    return bridge;
}

}  // namespace fd
