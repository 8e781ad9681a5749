#pragma once

#include <string>

namespace fd {

/// The ad network's identifiers. They are configuration, kept in this one place so a build
/// for a real host can set them without touching the code that uses them.
struct AdsConfig {
    std::string appId = "facedown-app";
    std::string interId = "facedown-interstitial";
    std::string rewardId = "facedown-rewarded";
    std::string bannerId = "facedown-banner";
};

}  // namespace fd
