#pragma once

#include <chrono>
#include <memory>
#include <set>
#include <string>

#include "platform/asset_store.h"
#include "platform/component.h"

namespace fd {

class ClipDecoder;
class RawImage;

/// Plays a clip (an Ogg Theora asset, ".ogv") in a loop into the picture of `target`, one
/// picture per clip frame as game time passes. It plays only while its object is shown, and
/// its decoder then sleeps. A clip that cannot be played is logged once and leaves the target
/// without a picture.
class VideoPlayer : public Component {
  public:
    VideoPlayer();
    ~VideoPlayer() override;
    const char* type_name() const override { return "VideoPlayer"; }
    nlohmann::json Fields() const override;

    void Update() override;

    /// Plays `clip` from its start, unless it is already playing.
    void Play(const std::string& clip_path);
    /// Whether the clip given last cannot be played.
    bool failed() const { return failed_; }

    /// The clip given last.
    std::string clip;
    /// Where the pictures go; null shows them nowhere.
    RawImage* target = nullptr;
    /// How long the player waits for a picture the decoder has not made yet: ample on a busy
    /// machine, so every run shows the same pictures, yet no stall worth the name.
    std::chrono::milliseconds patience{2000};

  private:
    void Wake() {}
    void ScheduleWake();
    bool Open(const std::string& clip_path, std::string* error);
    void Present(long index);

    std::unique_ptr<ClipDecoder> decoder_;
    std::shared_ptr<Texture> picture_;
    double played_ = 0;
    long shown_ = -1;
    long pictures_ = 0;
    bool failed_ = false;
    std::set<std::string> reported_;
};

}  // namespace fd
