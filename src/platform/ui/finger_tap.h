#pragma once

#include <optional>

#include "platform/math.h"

namespace fd {

class Engine;
class SceneObject;
class UiEventSystem;

/// What a finger tapping the centre of a widget met.
struct FingerTap {
    /// The widget is laid out on the screen (it and every parent shown).
    bool shown = false;
    /// Where the finger came down, pixels from the top left.
    Vec2 point{0, 0};
    /// What caught the touch: the widget, one of its parts, something over it, or null when
    /// the touch went through to the table.
    SceneObject* catcher = nullptr;
    /// The touch landed on the widget or one of its parts.
    bool reached = false;
    /// A button took the tap and ran its action.
    bool clicked = false;
};

/// The centre of a shown widget's on-screen rectangle, pixels from the top left.
std::optional<Vec2> WidgetCentre(Engine& engine, const SceneObject& widget);

/// Presses and lifts a finger at the widget's centre through `events`, as a player's tap
/// would; nothing is pressed when the widget is not shown or something else catches the touch.
FingerTap TapWidget(Engine& engine, UiEventSystem& events, SceneObject& widget);

}  // namespace fd
