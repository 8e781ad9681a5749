#pragma once

#include "ads/ads_config.h"
#include "platform/component.h"

namespace fd {

/// The handlers of a direct ad-network client. `InitializeAds` attaches nothing, so on this
/// build the handlers only run when called directly.
class Core : public Component {
  public:
    Core();
    const char* type_name() const override { return "Core"; }
    nlohmann::json Fields() const override;

    /// Does nothing: adverts come through the host bridge.
    void InitializeAds() {}
    /// A video paid: the match's reward check may pay ("REWARD_STATUS" = 1).
    void HandleRewardBasedVideoRewarded();
    /// A video failed to load: nothing is due ("REWARD_STATUS" = 0).
    void HandleRewardBasedVideoFailedToLoad();

    AdsConfig config;
};

}  // namespace fd
