#pragma once

#include <vector>

#include "platform/math.h"

namespace fd {

class Button;
class Engine;
class Scene;
class SceneObject;
struct UiNode;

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
    /// A finger lifted; returns whether it clicked a button.
    bool Release(Engine& engine, int touch, Vec2 point);
    /// Forgets every finger without clicking (the window lost the input).
    void CancelAll(Engine& engine);
    /// The object whose widget catches a touch at a screen point (pixels from the top left),
    /// or null when the touch goes through to the table.
    static SceneObject* CatcherAt(Scene& scene, Vec2 screen_size, Vec2 point);
    /// Whether a button takes taps: interactable, active, and under no canvas group that
    /// refuses them.
    static bool TakesTaps(const Button& button);
    /// The same over a layout already built for a screen of `screen_size` pixels.
    static SceneObject* CatcherAt(const std::vector<UiNode>& nodes, Vec2 screen_size, Vec2 point);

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
