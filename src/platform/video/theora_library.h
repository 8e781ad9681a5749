#pragma once

#include <theora/theoradec.h>

namespace fd {

/// The Theora decoder's calls. Where the build loads the decoder late, they are looked up when
/// the first clip opens: the distribution's decoder brings a drawing library and its font and
/// picture libraries with it, which start-up would otherwise load and relocate for nothing.
struct TheoraLibrary {
    decltype(&th_info_init) info_init;
    decltype(&th_info_clear) info_clear;
    decltype(&th_comment_init) comment_init;
    decltype(&th_comment_clear) comment_clear;
    decltype(&th_setup_free) setup_free;
    decltype(&th_decode_headerin) decode_headerin;
    decltype(&th_decode_alloc) decode_alloc;
    decltype(&th_decode_free) decode_free;
    decltype(&th_decode_packetin) decode_packetin;
    decltype(&th_decode_ycbcr_out) decode_ycbcr_out;

    /// The decoder, loaded on the first call; null, with the reason logged once, when it cannot
    /// be. Safe to call from any thread.
    static const TheoraLibrary* Get();
};

}  // namespace fd
