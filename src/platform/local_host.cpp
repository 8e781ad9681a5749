#include "platform/local_host.h"

#include "platform/log.h"

namespace fd {

void LocalHost::RequestRewardedVideo(const std::string& kind) {
    requests_.push_back("video:" + kind);
    if (policy_ && !policy_(kind)) {
        Log("host: rewarded video of kind " + kind + " not granted");
        return;
    }
    bridge_.ReportRewardEarned(kind);
}

}  // namespace fd
