#pragma once

#include <memory>
#include <string>
#include <vector>

namespace fd {

/// A sound asset, decoded by the audio backend on first use.
struct AudioClip {
    std::string path;                    // asset path, e.g. "sounds/click"
    std::string file;                    // file on disk
    std::shared_ptr<void> backend_data;  // the backend's decoded copy
};

/// The audio device behind the engine layer. Sources are numbered voices: music loops on one,
/// effects play once on another and may overlap.
class AudioOutput {
  public:
    virtual ~AudioOutput() = default;
    /// A new source number.
    virtual int CreateSource() = 0;
    /// Forgets a source; its sounds stop.
    virtual void ReleaseSource(int source) = 0;
    /// Plays a clip once on the source, on top of whatever it is playing.
    virtual void PlayOnce(int source, AudioClip& clip, float volume) = 0;
    /// Plays a clip on the source in a loop, replacing what it was looping.
    virtual void PlayLoop(int source, AudioClip& clip, float volume) = 0;
    /// Stops everything the source plays.
    virtual void Stop(int source) = 0;
    /// Mutes or unmutes the source without stopping it: muted sounds go on silently.
    virtual void SetMuted(int source, bool muted) = 0;
    /// Holds every sound where it is, or lets them all go on from there.
    virtual void SetPaused(bool paused) = 0;
};

/// What a recording audio output heard: one entry per request.
struct AudioEvent {
    std::string kind;  // "once", "loop", "stop", "mute", "unmute", "pause", "resume"
    int source = 0;
    std::string clip;
};

/// The headless audio output: plays nothing and remembers every request, so tests can assert
/// what would have been heard.
class RecordingAudioOutput : public AudioOutput {
  public:
    int CreateSource() override { return ++last_source_; }
    void ReleaseSource(int) override {}
    void PlayOnce(int source, AudioClip& clip, float) override {
        events_.push_back({"once", source, clip.path});
    }
    void PlayLoop(int source, AudioClip& clip, float) override {
        events_.push_back({"loop", source, clip.path});
    }
    void Stop(int source) override { events_.push_back({"stop", source, {}}); }
    void SetMuted(int source, bool muted) override {
        events_.push_back({muted ? "mute" : "unmute", source, {}});
    }
    void SetPaused(bool paused) override {
        events_.push_back({paused ? "pause" : "resume", 0, {}});
    }
    /// Every request so far.
    const std::vector<AudioEvent>& events() const { return events_; }
    void Clear() { events_.clear(); }

  private:
    std::vector<AudioEvent> events_;
    int last_source_ = 0;
};

}  // namespace fd
