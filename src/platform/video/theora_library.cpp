/*
 * Provides the table of Theora calls that clips decode through. FACEDOWN_THEORA_LINKED decides at
 * build time whether it is filled from linked symbols or by looking each name up in a library
 * opened at run time. Either way Get returns a pointer to one static table, so the reference each
 * TheoraClip::State keeps outlives the clip.
 */
#include "platform/video/theora_library.h"

#include <optional>
#include <string>

#include "platform/late_library.h"
#include "platform/log.h"

namespace fd {
namespace {

#ifndef FACEDOWN_THEORA_LINKED
using late_library::Find;

std::optional<TheoraLibrary> LoadTheora() {
    // Kept loaded for the rest of the run: decoders may be made again at any time.
    std::string why;
    void* library = late_library::Open(FACEDOWN_THEORA_LIBRARY, why);
    if (!library) {
        Log("video: the clip decoder cannot be loaded (" + why + ")");
        return std::nullopt;
    }
    TheoraLibrary t{};
    // The lookups stop at the first missing name; a partly filled table is never handed out.
    const bool found = Find(library, "th_info_init", t.info_init) &&
                       Find(library, "th_info_clear", t.info_clear) &&
                       Find(library, "th_comment_init", t.comment_init) &&
                       Find(library, "th_comment_clear", t.comment_clear) &&
                       Find(library, "th_setup_free", t.setup_free) &&
                       Find(library, "th_decode_headerin", t.decode_headerin) &&
                       Find(library, "th_decode_alloc", t.decode_alloc) &&
                       Find(library, "th_decode_free", t.decode_free) &&
                       Find(library, "th_decode_packetin", t.decode_packetin) &&
                       Find(library, "th_decode_ycbcr_out", t.decode_ycbcr_out);
    if (!found) {
        Log("video: the clip decoder lacks a call");
        return std::nullopt;
    }
    return t;
}
#endif

}  // namespace

const TheoraLibrary* TheoraLibrary::Get() {
#ifdef FACEDOWN_THEORA_LINKED
    // Filled by position, so the order must match the struct's fields. Swapping th_info_init and
    // th_info_clear would still compile, as their types are the same.
    static const TheoraLibrary linked{&th_info_init,       &th_info_clear,  &th_comment_init,
                                      &th_comment_clear,   &th_setup_free,  &th_decode_headerin,
                                      &th_decode_alloc,    &th_decode_free, &th_decode_packetin,
                                      &th_decode_ycbcr_out};
    return &linked;
#else
    // A failed load is remembered as an empty optional, so later calls return null without trying
    // again.
    static const std::optional<TheoraLibrary> loaded = LoadTheora();  // thread-safe, once
    return loaded ? &*loaded : nullptr;
#endif
}

}  // namespace fd
