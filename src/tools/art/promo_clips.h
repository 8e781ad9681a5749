#pragma once

#include <optional>
#include <string>
#include <vector>

#include "content/roster/roster.h"
#include "tools/art/clip_writer.h"

namespace fd::art {

/// Side of a promotional clip's square picture, in pixels.
inline constexpr int kPromoClipSide = 192;

/// One promotional clip of the carousel, drawn from the game's own card portraits.
struct PromoClip {
    std::string path;  // asset path without the extension, "promo/duel"
    ClipFrames frames;
};

/// The carousel's clips: "promo/duel", three portraits of the classic board tipping over one
/// by one and standing up again, and "promo/party", the portraits of the other two boards
/// passing by. `rosters` holds the rosters by board; a missing one leaves its clip out.
std::vector<PromoClip> DrawPromoClips(const std::vector<std::optional<Roster>>& rosters);

}  // namespace fd::art
