#include "content/host/video_stand_in.h"

#include <algorithm>
#include <cmath>

#include "content/common/widgets.h"
#include "platform/engine.h"
#include "platform/log.h"
#include "platform/ui/raw_image.h"
#include "platform/ui/text_label.h"
#include "platform/video/video_player.h"

namespace fd::content {

nlohmann::json VideoStandIn::Fields() const {
    return {{"seconds", seconds}, {"left", left_}, {"finished", finished_}};
}

void VideoStandIn::Start() {
    left_ = seconds;
    DrawCountdown();
    StartRoutine(WakeEachSecond());
}

// The count goes down in Update; this wait only tells a sleeping window loop when the number
// shown changes, so it is redrawn on time even without a clip playing.
Routine VideoStandIn::WakeEachSecond() {
    while (!finished_ && left_ > 0)
        co_await WaitRealSeconds{std::max(0.001f, left_ - (std::ceil(left_) - 1))};
}

// Real time: a video plays at its own pace whatever the game's time scale.
void VideoStandIn::Update() {
    if (finished_)
        return;
    left_ -= engine().clock().real_delta_time();
    if (left_ <= 0) {
        Finish(true);
        return;
    }
    DrawCountdown();
}

void VideoStandIn::OnDestroy() {
    if (!finished_) {
        finished_ = true;
        if (done)
            done(false);
    }
}

void VideoStandIn::Close() {
    if (!finished_)
        Finish(false);
}

void VideoStandIn::Finish(bool watched) {
    finished_ = true;
    if (done)
        done(watched);
    object().Destroy();
}

void VideoStandIn::DrawCountdown() {
    if (countdown)
        countdown->text = std::to_string(static_cast<int>(std::ceil(std::max(0.0f, left_))));
}

namespace {

// The coin video and the match's video play different clips, so a player can tell them apart.
std::string ClipFor(const std::string& kind) {
    return kind == "1" ? "promo/party" : "promo/duel";
}

}  // namespace

bool ShowVideoStandIn(Scene& scene, const std::string& kind, std::function<void(bool)> done,
                      float seconds) {
    SceneObject* canvas = scene.FindPath("Canvas");
    if (!canvas) {
        Log("host: no screen to show a video on in scene " + scene.name());
        return false;
    }
    SceneObject& root = UiStretched(scene, "hostVideo", *canvas);
    UiBox(root, {0, 0, 0, 1}, 0);  // opaque, and it keeps taps off the game below
    auto& picture = UiObject(scene, "clip", root, {{0.5f, 0.5f}, {0, 0}, {1000, 1000}})
                        .AddComponent<RawImage>();
    auto& player = root.AddComponent<VideoPlayer>();
    player.target = &picture;
    player.Play(ClipFor(kind));
    auto& stand_in = root.AddComponent<VideoStandIn>();
    stand_in.seconds = seconds;
    stand_in.done = std::move(done);
    SceneObject& badge = UiObject(scene, "countdown", root, {{1, 1}, {-110, -110}, {140, 140}});
    UiBox(badge, theme::kPill, 70);
    stand_in.countdown = &UiText(scene, "seconds", badge, {{0.5f, 0.5f}, {0, 0}, {140, 140}}, 72,
                                 theme::kWhite, true);
    UiIconButton(scene, "close", root, {{0, 1}, {110, -110}, {120, 120}}, theme::kSoft,
                 "icons/close", [&stand_in] { stand_in.Close(); });
    return true;
}

}  // namespace fd::content
