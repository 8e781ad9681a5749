#pragma once

#include <memory>

#include "platform/audio_output.h"
#include "platform/component.h"

namespace fd {

/// Plays sounds for its object: a looping clip (music) and one-shot effects that overlap.
/// Muting silences it without stopping what it plays.
class AudioSource : public Component {
  public:
    const char* type_name() const override { return "AudioSource"; }
    nlohmann::json Fields() const override;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    /// Starts the clip (in a loop when `loop` is set).
    void Play();
    void Stop();
    /// Plays `clip` once on top of anything playing.
    void PlayOneShot(const std::shared_ptr<AudioClip>& clip);
    bool mute() const { return mute_; }
    void set_mute(bool muted);
    bool is_playing() const { return playing_; }

    std::shared_ptr<AudioClip> clip;
    bool loop = false;
    bool play_on_awake = false;
    float volume = 1;

  private:
    int source_ = 0;
    bool mute_ = false;
    bool playing_ = false;
};

}  // namespace fd
