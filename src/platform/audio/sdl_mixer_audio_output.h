#pragma once

#include <map>
#include <vector>

#include "platform/audio_output.h"

struct Mix_Chunk;

namespace fd {

struct MixerLibrary;

/// The audio device through SDL_mixer. A looping clip keeps a channel of its own; effects take
/// any free channel, so they overlap. Muting turns a source's channels down to silence and
/// leaves them running. Without a device it stays silent. Open one at a time: the mixer is
/// one per process.
class SdlMixerAudioOutput : public AudioOutput {
  public:
    /// Opens the default audio device at once, or, with `open_now` false, when `Open` is
    /// called: the program shows its first frame before it waits for the sound system.
    explicit SdlMixerAudioOutput(bool open_now = true);
    ~SdlMixerAudioOutput() override;
    SdlMixerAudioOutput(const SdlMixerAudioOutput&) = delete;
    SdlMixerAudioOutput& operator=(const SdlMixerAudioOutput&) = delete;

    /// Opens the default audio device, once; on failure logs one line and stays silent. The
    /// loops asked for before start now; effects asked for before were dropped.
    void Open();
    /// Whether a device was opened (false: every request is ignored).
    bool is_open() const { return open_; }

    int CreateSource() override;
    void ReleaseSource(int source) override;
    void PlayOnce(int source, AudioClip& clip, float volume) override;
    void PlayLoop(int source, AudioClip& clip, float volume) override;
    void Stop(int source) override;
    void SetMuted(int source, bool muted) override;
    void SetPaused(bool paused) override;

    /// How many sounds the source has playing, heard or muted.
    int PlayingCount(int source) const;
    /// The volume, 0 to 1, at which the source's loudest playing sound is heard.
    float Loudness(int source) const;

  private:
    struct Channel {
        int source = 0;
        float volume = 1;
    };

    Mix_Chunk* Decode(AudioClip& clip);
    int FreeLoopChannel(int source) const;
    int FreeEffectChannel() const;
    void Start(int channel, int source, Mix_Chunk* chunk, float volume, bool loop);
    void ApplyVolume(int channel);
    bool Owns(int source, int channel) const;

    struct PendingLoop {
        AudioClip* clip = nullptr;  // asset clips live as long as the asset store
        float volume = 1;
    };

    bool tried_ = false;
    bool sdl_audio_ = false;
    bool open_ = false;
    const MixerLibrary* mix_ = nullptr;         // set once the device opens
    std::map<int, PendingLoop> pending_loops_;  // by source, until the device opens
    int last_source_ = 0;
    std::map<int, bool> muted_;      // by source
    std::vector<Channel> channels_;  // what each mixer channel last played
    std::vector<int> loop_owner_;    // the source holding each loop channel, 0 when free
};

}  // namespace fd
