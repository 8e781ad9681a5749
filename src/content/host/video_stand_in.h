#pragma once

#include <functional>
#include <string>

#include "platform/component.h"
#include "platform/routine.h"
#include "platform/scene.h"

namespace fd {
class TextLabel;
}  // namespace fd

namespace fd::content {

/// The desktop host's rewarded video: a clip over the whole screen with the seconds left and a
/// close button. Watching to the end reports true; closing early, or the scene ending first,
/// reports false. Either way the stand-in then goes.
class VideoStandIn : public Component {
  public:
    const char* type_name() const override { return "VideoStandIn"; }
    nlohmann::json Fields() const override;

    void Start() override;
    void Update() override;
    void OnDestroy() override;

    /// Closes the video before its end: nothing is earned.
    void Close();

    /// Seconds of real time the video lasts.
    float seconds = 5;
    /// Told once how the video ended: true when it was watched to the end.
    std::function<void(bool watched)> done;
    /// The label that counts the seconds down.
    TextLabel* countdown = nullptr;

  private:
    void Finish(bool watched);
    void DrawCountdown();
    Routine WakeEachSecond();

    float left_ = 0;
    bool finished_ = false;
};

/// Shows the stand-in for a video of reward kind `kind` over the active screen of `scene`
/// (the last child of its "Canvas", named "hostVideo"); false, with `done` never called,
/// when the scene has no canvas to show it on.
bool ShowVideoStandIn(Scene& scene, const std::string& kind, std::function<void(bool)> done,
                      float seconds = 5);

}  // namespace fd::content
