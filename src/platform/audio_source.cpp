/*
 * Passes a scene object's play, stop and mute requests to the engine's audio output under one
 * source number. Awake takes that number and OnDestroy gives it back, so Awake has to run before
 * anything here plays a sound.
 */
#include "platform/audio_source.h"

#include "platform/engine.h"
#include "platform/log.h"

namespace fd {

nlohmann::json AudioSource::Fields() const {
    return {
        {"clip", clip ? clip->path : ""}, {"loop", loop}, {"mute", mute_}, {"playing", playing_}};
}

void AudioSource::Awake() {
    source_ = engine().audio().CreateSource();
}

void AudioSource::Start() {
    if (play_on_awake)
        Play();
}

void AudioSource::OnDestroy() {
    engine().audio().ReleaseSource(source_);
}

void AudioSource::Play() {
    if (!clip) {
        Log("audio: " + object().Path() + " has no clip to play");
        return;
    }
    if (loop) {
        engine().audio().PlayLoop(source_, *clip, volume);
    } else {
        engine().audio().PlayOnce(source_, *clip, volume);
    }
    playing_ = true;
}

void AudioSource::Stop() {
    engine().audio().Stop(source_);
    playing_ = false;
}

void AudioSource::PlayOneShot(const std::shared_ptr<AudioClip>& one_shot) {
    if (!one_shot)
        return;
    // Uses the component's own volume and leaves playing_ alone, so is_playing does not report
    // one-shots.
    engine().audio().PlayOnce(source_, *one_shot, volume);
}

void AudioSource::set_mute(bool muted) {
    // Only a change reaches the output: setting the same value twice sends one request.
    if (muted == mute_)
        return;
    mute_ = muted;
    engine().audio().SetMuted(source_, muted);
}

}  // namespace fd
