#include "ads/selfAdsCarroussel.h"

#include <algorithm>

#include "ads/store_address.h"
#include "platform/engine.h"
#include "platform/log.h"
#include "platform/ui/raw_image.h"
#include "platform/ui/text_label.h"
#include "platform/video/video_player.h"

namespace fd {

selfAdsCarroussel::selfAdsCarroussel() {
    Operation("OpenGame", &selfAdsCarroussel::OpenGame);
}

nlohmann::json selfAdsCarroussel::Fields() const {
    return {{"URLs", URLs},
            {"videos", videos},
            {"names", names},
            {"fadeDuration", fadeDuration},
            {"showDuration", showDuration},
            {"curIndex", curIndex},
            {"running", running_}};
}

void selfAdsCarroussel::Start() {
    SetOpacity(0);
    if (!CanRun()) {
        Log("selfAdsCarroussel: needs one or more games, lists of equal length and both holders");
        return;
    }
    if (!vPlayer)
        Log("selfAdsCarroussel: no video player; names only");
    running_ = true;
    StartRoutine(DoCarroussel());
}

void selfAdsCarroussel::OpenGame() {
    if (!running_ || curIndex >= static_cast<int>(URLs.size())) {
        Log("selfAdsCarroussel: no game on show");
        return;
    }
    const std::string& package = URLs[static_cast<std::size_t>(curIndex)];
    const auto address = StoreAddress(package);
    if (!address) {
        Log("selfAdsCarroussel: not a package identifier: " + package);
        return;
    }
    engine().device().OpenUrl(*address);
}

bool selfAdsCarroussel::CanRun() const {
    return !URLs.empty() && URLs.size() == videos.size() && URLs.size() == names.size() &&
           iconHolder && nameHolder;
}

Routine selfAdsCarroussel::DoCarroussel() {
    for (;;) {
        // The lists are public: should the scene empty or unbalance them, the carousel stops.
        if (!CanRun()) {
            running_ = false;
            SetOpacity(0);
            co_return;
        }
        if (curIndex >= static_cast<int>(URLs.size()))
            curIndex = 0;
        ShowGame();
        // A fade ends in the frame that reaches its end, so a cycle lasts exactly its period.
        for (const double start = Now(); FadeStep(start, 0, 1);)
            co_await NextFrame{};
        co_await WaitSeconds{showDuration};
        for (const double start = Now(); FadeStep(start, 1, 0);)
            co_await NextFrame{};
        ++curIndex;
        // With no fade and no hold a cycle would never give the frame back.
        if (fadeDuration <= 0 && showDuration <= 0)
            co_await NextFrame{};
    }
}

void selfAdsCarroussel::ShowGame() {
    const auto i = static_cast<std::size_t>(curIndex);
    if (vPlayer)
        vPlayer->Play(videos[i]);
    nameHolder->text = names[i];
}

// One frame of a fade that began at game time `start`; returns whether another frame is
// needed. The time is read from the clock rather than summed from frame lengths, so a fade
// resumed between frames keeps its length; a fade of no length ends in its one frame.
bool selfAdsCarroussel::FadeStep(double start, float from, float to) {
    const auto t = static_cast<float>(Now() - start);
    const float fraction = fadeDuration > 0 ? std::clamp(t / fadeDuration, 0.0f, 1.0f) : 1.0f;
    SetOpacity(from + (to - from) * fraction);
    return t < fadeDuration;
}

double selfAdsCarroussel::Now() {
    return engine().clock().time();
}

void selfAdsCarroussel::SetOpacity(float alpha) {
    // A clip that cannot be played leaves an empty holder, not a blank square.
    if (iconHolder)
        iconHolder->color.a = vPlayer && vPlayer->failed() ? 0 : alpha;
    if (nameHolder)
        nameHolder->color.a = alpha;
}

}  // namespace fd
