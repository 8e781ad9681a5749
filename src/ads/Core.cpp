/*
 * Registers the advert handlers under their names and turns a reward video's outcome into one
 * stored setting, which outlives the call for other code to read.
 */
#include "ads/Core.h"

#include "menu/settings_keys.h"
#include "platform/settings_store.h"

namespace fd {

Core::Core() {
    Operation("InitializeAds", &Core::InitializeAds);
    Operation("HandleRewardBasedVideoRewarded", &Core::HandleRewardBasedVideoRewarded);
    Operation("HandleRewardBasedVideoFailedToLoad", &Core::HandleRewardBasedVideoFailedToLoad);
}

// Read from `config` at each call, so identifiers changed after construction show up.
nlohmann::json Core::Fields() const {
    return {{"appId", config.appId},
            {"interId", config.interId},
            {"rewardId", config.rewardId},
            {"bannerId", config.bannerId}};
}

void Core::HandleRewardBasedVideoRewarded() {
    Settings().WriteInt(keys::kRewardStatus, 1);
}

void Core::HandleRewardBasedVideoFailedToLoad() {
    Settings().WriteInt(keys::kRewardStatus, 0);
}

}  // namespace fd
