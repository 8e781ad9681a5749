#pragma once

namespace fd {

/// Game time, real time and the duration of the step being run. The headless driver and the
/// window loop both advance it; nothing reads the system clock directly.
class GameClock {
  public:
    /// Seconds of game time since the engine started (scaled by the time scale).
    double time() const { return time_; }
    /// Seconds of real time since the engine started.
    double real_time() const { return real_time_; }
    /// Duration of the step being run: the frame's, the physics step's inside a physics step,
    /// or the period of a repeating call while it runs.
    float delta_time() const { return delta_time_; }
    /// Real duration of the current frame.
    float real_delta_time() const { return real_delta_time_; }
    /// Game-time factor; 0 pauses game time but not real time.
    float time_scale() const { return time_scale_; }
    void set_time_scale(float scale) { time_scale_ = scale < 0 ? 0 : scale; }
    /// Fixed duration of one physics step.
    float fixed_delta_time() const { return fixed_delta_time_; }
    void set_fixed_delta_time(float seconds) { fixed_delta_time_ = seconds > 0 ? seconds : 0.02f; }
    /// Frames run so far.
    long frame_count() const { return frame_count_; }

    // Driven by the engine's frame loop.
    void set_time(double t) { time_ = t; }
    void set_real_time(double t) { real_time_ = t; }
    void set_delta_time(float dt) { delta_time_ = dt; }
    void set_real_delta_time(float dt) { real_delta_time_ = dt; }
    void count_frame() { ++frame_count_; }

  private:
    double time_ = 0;
    double real_time_ = 0;
    float delta_time_ = 0;
    float real_delta_time_ = 0;
    float time_scale_ = 1;
    float fixed_delta_time_ = 0.02f;
    long frame_count_ = 0;
};

}  // namespace fd
