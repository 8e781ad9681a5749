/*
 * Plays clips through SDL_mixer on a fixed set of channels, some kept for loops and the rest for
 * effects. Open starts SDL audio, then the mixer, then the loops requested beforehand; if it
 * fails, later play requests are ignored. Sources are plain numbers: channels_ records which
 * source last used a channel, muted_ holds each source's mute, and Owns combines that record with
 * the mixer's playing state. A clip is decoded on its first play and the result stays attached to
 * it.
 */
#include "platform/audio/sdl_mixer_audio_output.h"

#include <SDL.h>

#include <algorithm>
#include <memory>

#include "platform/audio/mixer_library.h"
#include "platform/log.h"

namespace fd {
namespace {

// Channels 0 to 3 serve loops and 4 to 31 effects, so at most 28 effects sound at once.
constexpr int kChannels = 32;
// The first channels are kept for looping clips (music), so effects never take them.
constexpr int kLoopChannels = 4;
constexpr int kFrequency = 44100;
// 1024 frames at 44100 per second is about 23 ms of sound per buffer.
constexpr int kBufferFrames = 1024;

// A clip as the mixer holds it; null when the file could not be decoded.
struct DecodedClip {
    explicit DecodedClip(Mix_Chunk* decoded) : chunk(decoded) {}
    ~DecodedClip() {
        // Get cannot be null here, since a chunk exists only if the mixer decoded it.
        if (chunk)
            MixerLibrary::Get()->FreeChunk(chunk);  // safe after the mixer has closed
    }
    // A copy would free the same chunk twice.
    DecodedClip(const DecodedClip&) = delete;
    DecodedClip& operator=(const DecodedClip&) = delete;
    Mix_Chunk* chunk;
};

Mix_Chunk* LoadChunk(const std::string& file) {
    if (file.empty()) {
        // Sets an error text because Decode logs SDL_GetError, which could otherwise show an older
        // failure.
        SDL_SetError("no file");
        return nullptr;
    }
    SDL_RWops* stream = SDL_RWFromFile(file.c_str(), "rb");
    if (!stream)
        return nullptr;
    // The stream is closed here: the mixer leaks it on some decoding failures.
    Mix_Chunk* chunk = MixerLibrary::Get()->LoadWAV_RW(stream, 0);
    SDL_RWclose(stream);
    return chunk;
}

float ClampVolume(float volume) {
    return volume > 0 ? std::min(volume, 1.0f) : 0.0f;  // NaN falls to 0 too
}

}  // namespace

SdlMixerAudioOutput::SdlMixerAudioOutput(bool open_now)
    : channels_(kChannels), loop_owner_(kLoopChannels, 0) {
    if (open_now)
        Open();
}

void SdlMixerAudioOutput::Open() {
    // There is one attempt per object, whether it succeeds or not.
    if (tried_)
        return;
    tried_ = true;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Log(std::string("audio: no sound device, playing silently (") + SDL_GetError() + ")");
        pending_loops_.clear();
        return;
    }
    mix_ = MixerLibrary::Get();
    if (!mix_ || mix_->OpenAudio(kFrequency, MIX_DEFAULT_FORMAT, 2, kBufferFrames) != 0) {
        if (mix_)
            Log(std::string("audio: cannot open the sound device, playing silently (") +
                SDL_GetError() + ")");
        // The sound system keeps a thread looking for new devices while it is up; a game that
        // plays silently has no use for it.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        pending_loops_.clear();
        return;
    }
    sdl_audio_ = true;
    mix_->Init(MIX_INIT_OGG);  // a clip it cannot decode is reported when it is first played
    mix_->AllocateChannels(kChannels);
    mix_->ReserveChannels(kLoopChannels);
    // Must be set before the waiting loops are replayed: with tried_ already true, PlayLoop would
    // drop them while open_ is false.
    open_ = true;
    std::map<int, PendingLoop> pending;
    pending.swap(pending_loops_);
    for (const auto& [source, loop] : pending)
        PlayLoop(source, *loop.clip, loop.volume);
}

SdlMixerAudioOutput::~SdlMixerAudioOutput() {
    // The mixer shuts down before the SDL audio subsystem it runs on.
    if (open_) {
        mix_->HaltChannel(-1);
        mix_->CloseAudio();
        mix_->Quit();
    }
    if (sdl_audio_)
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

int SdlMixerAudioOutput::CreateSource() {
    muted_[++last_source_] = false;
    return last_source_;
}

void SdlMixerAudioOutput::ReleaseSource(int source) {
    Stop(source);
    // Stop silences a loop but leaves its channel reserved for the source; this gives the channel
    // back, with 0 meaning no owner.
    std::replace(loop_owner_.begin(), loop_owner_.end(), source, 0);
    muted_.erase(source);
}

Mix_Chunk* SdlMixerAudioOutput::Decode(AudioClip& clip) {
    // Only this backend fills backend_data, so the cast is to what it stored.
    if (!clip.backend_data) {
        Mix_Chunk* chunk = LoadChunk(clip.file);
        if (!chunk)
            Log("audio: cannot decode " + clip.path + " (" + SDL_GetError() + ")");
        // A failed decode is stored too, as a null chunk, so the file is neither read nor logged
        // again.
        clip.backend_data = std::make_shared<DecodedClip>(chunk);
    }
    return static_cast<DecodedClip*>(clip.backend_data.get())->chunk;
}

int SdlMixerAudioOutput::FreeLoopChannel(int source) const {
    for (int i = 0; i < kLoopChannels; ++i) {
        if (loop_owner_[i] == source)
            return i;  // a new loop replaces the source's old one
    }
    // Ownership outlasts the sound, so once four sources have looped, a fifth finds no channel
    // until one of them is released.
    for (int i = 0; i < kLoopChannels; ++i) {
        if (loop_owner_[i] == 0)
            return i;
    }
    return -1;
}

int SdlMixerAudioOutput::FreeEffectChannel() const {
    for (int i = kLoopChannels; i < kChannels; ++i) {
        if (!mix_->Playing(i))
            return i;
    }
    return -1;
}

void SdlMixerAudioOutput::Start(int channel, int source, Mix_Chunk* chunk, float volume,
                                bool loop) {
    // Recorded first, because ApplyVolume reads the source and volume from this entry.
    channels_[channel] = {source, ClampVolume(volume)};
    ApplyVolume(channel);  // before it starts, so a muted source is never heard
    // A loop count of -1 repeats endlessly and 0 plays once; the last -1 sets no time limit.
    mix_->PlayChannelTimed(channel, chunk, loop ? -1 : 0, -1);
}

void SdlMixerAudioOutput::PlayOnce(int source, AudioClip& clip, float volume) {
    if (!open_)
        return;
    Mix_Chunk* chunk = Decode(clip);
    if (!chunk)
        return;
    // Each effect takes its own idle channel, so one source can have several overlapping sounds.
    const int channel = FreeEffectChannel();
    if (channel < 0) {
        Log("audio: every channel is busy, dropping " + clip.path);
        return;
    }
    Start(channel, source, chunk, volume, false);
}

void SdlMixerAudioOutput::PlayLoop(int source, AudioClip& clip, float volume) {
    if (!open_) {
        // Before the first opening attempt the loop waits, one per source, with a newer request
        // replacing the older. The clip is held by address and must outlive the wait, which ends
        // in Open or Stop. Effects are not kept this way, as they would sound late.
        if (!tried_)
            pending_loops_[source] = {&clip, volume};
        return;
    }
    Mix_Chunk* chunk = Decode(clip);
    if (!chunk)
        return;
    const int channel = FreeLoopChannel(source);
    if (channel < 0) {
        Log("audio: too many looping sounds, dropping " + clip.path);
        return;
    }
    loop_owner_[channel] = source;
    Start(channel, source, chunk, volume, true);
}

bool SdlMixerAudioOutput::Owns(int source, int channel) const {
    // The source entry stays after a sound ends, so the mixer is asked as well. A paused channel
    // still counts as playing.
    return channels_[channel].source == source && mix_->Playing(channel);
}

void SdlMixerAudioOutput::Stop(int source) {
    // Done even while closed, so that a loop stopped early does not start when the device opens.
    pending_loops_.erase(source);
    if (!open_)
        return;
    for (int channel = 0; channel < kChannels; ++channel) {
        if (Owns(source, channel))
            mix_->HaltChannel(channel);
    }
}

void SdlMixerAudioOutput::SetMuted(int source, bool muted) {
    // Recorded even while closed; Start applies it to sounds that begin later.
    muted_[source] = muted;
    if (!open_)
        return;
    for (int channel = 0; channel < kChannels; ++channel) {
        if (Owns(source, channel))
            ApplyVolume(channel);
    }
}

void SdlMixerAudioOutput::SetPaused(bool paused) {
    if (!open_)
        return;
    if (paused)
        mix_->Pause(-1);
    else
        mix_->Resume(-1);
}

void SdlMixerAudioOutput::ApplyVolume(int channel) {
    const Channel& c = channels_[channel];
    const auto muted = muted_.find(c.source);
    const bool silent = muted != muted_.end() && muted->second;
    // Scales 0 to 1 onto the mixer's 0 to 128 and rounds to nearest: 0.7 gives 89.6, then 90. A
    // source without a mute entry is audible.
    mix_->Volume(channel, silent ? 0 : static_cast<int>(c.volume * MIX_MAX_VOLUME + 0.5f));
}

int SdlMixerAudioOutput::PlayingCount(int source) const {
    if (!open_)
        return 0;
    int count = 0;
    for (int channel = 0; channel < kChannels; ++channel)
        count += Owns(source, channel);
    return count;
}

float SdlMixerAudioOutput::Loudness(int source) const {
    if (!open_)
        return 0;
    int loudest = 0;
    for (int channel = 0; channel < kChannels; ++channel) {
        // A volume of -1 only queries the channel and changes nothing.
        if (Owns(source, channel))
            loudest = std::max(loudest, mix_->Volume(channel, -1));
    }
    // This is the volume setting, not the signal's level: 64 gives 0.5, and a muted source gives 0
    // while it still plays.
    return static_cast<float>(loudest) / MIX_MAX_VOLUME;
}

}  // namespace fd
