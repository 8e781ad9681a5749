/*
 * Works out how long a place's present group must stay before it is copied, from the frames of the
 * place's last two replacements.
 */
#include "platform/gl/place_history.h"

namespace fd {

long PlaceHistory::Note(std::uint64_t place, std::uint64_t group, long frame) {
    auto [it, fresh] = entries_.try_emplace(place);
    Entry& entry = it->second;
    if (fresh || entry.group != group) {
        // Taken from another group that stood there the frame before, rather than appearing.
        const bool replaced = !fresh && entry.noted == frame - 1;
        entry.changed_before = replaced ? entry.changed : 0;
        entry.changed = replaced ? frame : 0;
        entry.group = group;
    }
    entry.noted = frame;
    // A group replaced at frame 10 and again at 13 gives 13 - 10 = 3, within kStepFrames, so 4
    // steady frames are asked for instead of 2.
    const bool stepping =
        entry.changed_before > 0 && entry.changed - entry.changed_before <= kStepFrames;
    return stepping ? kSteadyFramesInPlace : kSteadyFrames;
}

void PlaceHistory::Forget(long frame) {
    std::erase_if(entries_, [frame](const auto& entry) { return entry.second.noted != frame; });
}

}  // namespace fd
