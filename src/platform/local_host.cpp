#include "platform/local_host.h"

#include "platform/log.h"

namespace fd {

void LocalHost::RequestRewardedVideo(const std::string& kind) {
    requests_.push_back("video:" + kind);
    if (!videos_available_) {
        Log("host: no rewarded video available for kind " + kind);
        return;
    }
    if (next_) {
        const Outcome outcome = *next_;
        next_.reset();
        Settle(kind, outcome);
        return;
    }
    if (policy_ && !policy_(kind)) {
        Log("host: rewarded video of kind " + kind + " not granted");
        return;
    }
    if (presenter_) {
        presenter_(kind, [this, kind, alive = std::weak_ptr<int>(alive_)](bool watched) {
            if (!alive.expired())
                Settle(kind, watched ? Outcome::Grant : Outcome::Cancel);
        });
        return;
    }
    bridge_.ReportRewardEarned(kind);
}

// Only a watched video reports: the game learns of a failure or a cancel by hearing nothing.
void LocalHost::Settle(const std::string& kind, Outcome outcome) {
    switch (outcome) {
        case Outcome::Grant:
            bridge_.ReportRewardEarned(kind);
            break;
        case Outcome::Fail:
            Log("host: rewarded video of kind " + kind + " failed to load");
            break;
        case Outcome::Cancel:
            Log("host: rewarded video of kind " + kind + " closed before its end");
            break;
    }
}

void LocalHost::RequestInterstitial() {
    // Nothing to show on this device; the bridge has logged the request at debug level.
    requests_.push_back("interstitial");
}

void LocalHost::OpenServicePage() {
    OpenPage("service");
}

void LocalHost::OpenOtherGamesPage() {
    OpenPage("other-games");
}

void LocalHost::RequestHide() {
    OpenPage("hide");
}

void LocalHost::OpenPage(const std::string& page) {
    requests_.push_back(page);
    if (page_opener_)
        page_opener_(page);
}

}  // namespace fd
