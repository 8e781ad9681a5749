#pragma once

#include <vector>

#include "platform/math.h"

namespace fd {

/// One finger (or the mouse, as a single finger) on the screen, in pixels from the top left.
struct Touch {
    int id = 0;
    Vec2 position{0, 0};
};

/// The touches and keys of the current frame. The window backend or the automation driver
/// fills it before each frame; components read it.
class Input {
  public:
    /// The touches down during this frame, in the order they came down.
    const std::vector<Touch>& touches() const { return touches_; }
    int touch_count() const { return static_cast<int>(touches_.size()); }
    /// Whether the back key (Escape, the phone's back button) was pressed in this frame and not
    /// yet taken by an earlier reader.
    bool back_pressed() const { return back_pressed_; }
    /// Takes this frame's back press: true when there was one to take; the readers after this
    /// one see no press.
    bool TakeBack() {
        const bool pressed = back_pressed_;
        back_pressed_ = false;
        return pressed;
    }
    /// Mouse-wheel notches turned in this frame; positive when turned away from the player.
    float wheel() const { return wheel_; }
    /// Whether a touch that is down came down on a shown button or panel; the 3D table camera
    /// ignores the touches while it is set. The window's user-interface event system keeps it.
    bool touches_over_ui() const { return touches_over_ui_; }

    /// Sets the touches that are down from now on (they stay down until changed).
    void SetTouches(std::vector<Touch> touches) { touches_ = std::move(touches); }
    /// Presses the back key for the coming frame.
    void PressBack() { back_pressed_ = true; }
    /// Adds wheel notches to the coming frame.
    void TurnWheel(float notches) { wheel_ += notches; }
    /// Marks the touches that are down as being over the user interface (or not).
    void SetTouchesOverUi(bool over) { touches_over_ui_ = over; }
    /// Called by the engine after each frame: one-frame events end.
    void EndFrame() {
        back_pressed_ = false;
        wheel_ = 0;
    }

  private:
    std::vector<Touch> touches_;
    bool back_pressed_ = false;
    float wheel_ = 0;
    bool touches_over_ui_ = false;
};

}  // namespace fd
