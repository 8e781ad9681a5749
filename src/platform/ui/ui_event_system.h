#pragma once

#include <vector>

#include "platform/math.h"

namespace fd {

class Button;
class Engine;
class Scene;

/// Turns touches into taps on the user interface. A press lands on the topmost shown widget
/// under the finger: a button, or an image that can be seen. If that widget is, or lies inside,
/// a button that takes taps, the button shows `pressed` while the finger stays on it and is
/// clicked when the finger lifts over it. While a finger that came down on such a widget is
/// down, `Input::touches_over_ui()` is set, so the 3D table camera leaves the touches alone.
class UiEventSystem {
  public:
    /// A finger (or the mouse) came down at a screen point (pixels from the top left).
    void Press(Engine& engine, int touch, Vec2 point);
    /// A finger moved.
    void Move(Engine& engine, int touch, Vec2 point);
    /// A finger lifted.
    void Release(Engine& engine, int touch, Vec2 point);
    /// Forgets every finger without clicking (the window lost the input).
    void CancelAll(Engine& engine);

  private:
    struct Hit {
        Button* button = nullptr;  // the button that takes the tap, if any
        bool over_ui = false;
    };
    struct Held {
        int touch = 0;
        Button* button = nullptr;
        bool over_ui = false;
    };
    static Hit HitTest(Scene& scene, Vec2 screen_size, Vec2 point);
    static bool IsLive(Scene& scene, const Button* button);
    Held* Find(int touch);
    void Publish(Engine& engine) const;

    std::vector<Held> held_;
};

}  // namespace fd
