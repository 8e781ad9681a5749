#pragma once

#include <SDL_mixer.h>

namespace fd {

/// The SDL_mixer calls the sound output makes. Where the build loads the mixer late, they are
/// looked up the first time the sound device opens (after the first frame), so start-up does
/// not wait for the mixer and the many decoders it brings in.
struct MixerLibrary {
    decltype(&Mix_OpenAudio) OpenAudio;
    decltype(&Mix_CloseAudio) CloseAudio;
    decltype(&Mix_Init) Init;
    decltype(&Mix_Quit) Quit;
    decltype(&Mix_AllocateChannels) AllocateChannels;
    decltype(&Mix_ReserveChannels) ReserveChannels;
    decltype(&Mix_LoadWAV_RW) LoadWAV_RW;
    decltype(&Mix_FreeChunk) FreeChunk;
    decltype(&Mix_PlayChannelTimed) PlayChannelTimed;
    decltype(&Mix_HaltChannel) HaltChannel;
    decltype(&Mix_Playing) Playing;
    decltype(&Mix_Pause) Pause;
    decltype(&Mix_Resume) Resume;
    decltype(&Mix_Volume) Volume;

    /// The mixer, loaded on the first call; null, with the reason logged once, when it cannot be.
    static const MixerLibrary* Get();
};

}  // namespace fd
