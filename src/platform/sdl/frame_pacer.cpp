/*
 * Turns the last frame's activity into a wait that is never shorter than what remains of the frame
 * interval.
 */
#include "platform/sdl/frame_pacer.h"

#include <algorithm>

namespace fd {

double FramePacer::WaitSeconds(const SceneActivity& activity, double since_frame_start) const {
    const double to_next_slot = std::max(0.0, frame_interval_ - since_frame_start);
    if (activity.picture_changed || activity.touching)
        return to_next_slot;
    double wait = activity.polling ? idle_wait_ : still_wait_;
    if (activity.next_call_in)
        wait = std::min(wait, std::max(0.0, *activity.next_call_in));
    // Even a call already due waits for the next slot.
    return std::max(wait, to_next_slot);
}

}  // namespace fd
