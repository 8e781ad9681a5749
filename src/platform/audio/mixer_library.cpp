/*
 * Hands out one table of SDL_mixer functions, filled from linked symbols or from a library opened
 * at run time. In the late-loading build, LoadMixer opens the library and looks up each name, and
 * Get keeps the outcome. The table is complete or absent, so callers need only check the pointer.
 */
#include "platform/audio/mixer_library.h"

#include <SDL.h>

#include <optional>
#include <string>

#include "platform/late_library.h"
#include "platform/log.h"

namespace fd {
namespace {

#ifndef FACEDOWN_MIXER_LINKED
using late_library::Find;

std::optional<MixerLibrary> LoadMixer() {
    // Kept loaded for the rest of the run: chunks and the device live as long as the program.
    std::string why;
    void* library = late_library::Open(FACEDOWN_MIXER_LIBRARY, why);
    if (!library) {
        Log("audio: the sound mixer cannot be loaded, playing silently (" + why + ")");
        return std::nullopt;
    }
    MixerLibrary m{};
    // The chain stops at the first name not found, and the partly filled table is then discarded.
    const bool found =
        Find(library, "Mix_OpenAudio", m.OpenAudio) &&
        Find(library, "Mix_CloseAudio", m.CloseAudio) && Find(library, "Mix_Init", m.Init) &&
        Find(library, "Mix_Quit", m.Quit) &&
        Find(library, "Mix_AllocateChannels", m.AllocateChannels) &&
        Find(library, "Mix_ReserveChannels", m.ReserveChannels) &&
        Find(library, "Mix_LoadWAV_RW", m.LoadWAV_RW) &&
        Find(library, "Mix_FreeChunk", m.FreeChunk) &&
        Find(library, "Mix_PlayChannelTimed", m.PlayChannelTimed) &&
        Find(library, "Mix_HaltChannel", m.HaltChannel) &&
        Find(library, "Mix_Playing", m.Playing) && Find(library, "Mix_Pause", m.Pause) &&
        Find(library, "Mix_Resume", m.Resume) && Find(library, "Mix_Volume", m.Volume);
    if (!found) {
        Log(std::string("audio: the sound mixer lacks a call, playing silently (") +
            SDL_GetError() + ")");
        return std::nullopt;
    }
    return m;
}
#endif

}  // namespace

const MixerLibrary* MixerLibrary::Get() {
#ifdef FACEDOWN_MIXER_LINKED
    // Filled by position, so the order must match the struct's fields. Mix_CloseAudio and Mix_Quit
    // have the same signature, so swapping them would still compile.
    static const MixerLibrary linked{
        &Mix_OpenAudio,        &Mix_CloseAudio,      &Mix_Init,       &Mix_Quit,
        &Mix_AllocateChannels, &Mix_ReserveChannels, &Mix_LoadWAV_RW, &Mix_FreeChunk,
        &Mix_PlayChannelTimed, &Mix_HaltChannel,     &Mix_Playing,    &Mix_Pause,
        &Mix_Resume,           &Mix_Volume};
    return &linked;
#else
    // Initialised once, failure included, so a mixer that cannot be loaded is not tried again. The
    // returned pointer refers to this static and must not be freed.
    static const std::optional<MixerLibrary> loaded = LoadMixer();
    return loaded ? &*loaded : nullptr;
#endif
}

}  // namespace fd
