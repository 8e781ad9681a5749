#pragma once

#include <optional>

namespace fd {

/// What the last frame showed about the scene, for deciding when the next frame is due.
struct SceneActivity {
    bool picture_changed = false;        // something moved, faded or changed on screen
    bool touching = false;               // a finger is down
    std::optional<double> next_call_in;  // real seconds until the next scheduled call
    bool polling = false;                // a routine checks something once a frame
};

/// Decides how long the window loop waits for events before it runs the next frame. While
/// something moves, fades or is touched, frames follow at the frame rate; otherwise the loop
/// sleeps until the next scheduled call, at most `idle_wait` while a routine polls once a frame
/// and at most `still_wait` otherwise, so a still screen costs almost no processor time.
/// Waiting is cut short by any input.
class FramePacer {
  public:
    /// A frame counts at most this much longer than the wait planned before it: more is a
    /// stall (a dragged window, a suspended laptop), and the game does not jump ahead for it.
    static constexpr double kLongestStall = 1.0;

    explicit FramePacer(double frame_interval = 1.0 / 60, double idle_wait = 0.25,
                        double still_wait = 5.0)
        : frame_interval_(frame_interval), idle_wait_(idle_wait), still_wait_(still_wait) {}

    /// Seconds to wait from now, `since_frame_start` seconds after the last frame began.
    double WaitSeconds(const SceneActivity& activity, double since_frame_start) const;
    /// The game time a frame advances when `elapsed` real seconds passed since the last one
    /// began and the loop had planned to wait `planned_wait` of them.
    static double FrameSeconds(double elapsed, double planned_wait) {
        return elapsed < planned_wait + kLongestStall ? elapsed : planned_wait + kLongestStall;
    }
    /// Seconds between frames while something moves.
    double frame_interval() const { return frame_interval_; }

  private:
    double frame_interval_;
    double idle_wait_;
    double still_wait_;
};

}  // namespace fd
