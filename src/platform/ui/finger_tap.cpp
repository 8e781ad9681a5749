/*
 * Plays a scripted tap through the same press and release calls that a finger's touch takes.
 * TapWidget finds the widget's centre in a fresh layout, asks what would catch a touch there, and
 * goes on only if that is the widget or something inside it.
 */
#include "platform/ui/finger_tap.h"

#include "platform/engine.h"
#include "platform/ui/canvas_layout.h"
#include "platform/ui/ui_event_system.h"

namespace fd {
namespace {

// A touch id no real finger uses, so a scripted tap never ends a player's gesture.
constexpr int kScriptedTouch = 1000;

// A null part, meaning nothing caught the touch, counts as outside.
bool Inside(const SceneObject* part, const SceneObject& widget) {
    for (const SceneObject* o = part; o; o = o->parent()) {
        if (o == &widget)
            return true;
    }
    return false;
}

}  // namespace

std::optional<Vec2> WidgetCentre(Engine& engine, const SceneObject& widget) {
    Scene* scene = engine.active_scene();
    if (!scene)
        return std::nullopt;
    const Vec2 screen = engine.screen_size();
    for (const UiNode& node : CanvasLayout::Build(*scene, screen)) {
        if (node.object == &widget) {
            const Vec2 up = CanvasLayout::ToScreen(node, node.size * 0.5f);
            // Layout measures y from the bottom, touches from the top: on a screen 2000 pixels
            // high, 500 becomes 1500.
            return Vec2{up.x, screen.y - up.y};
        }
    }
    return std::nullopt;
}

FingerTap TapWidget(Engine& engine, UiEventSystem& events, SceneObject& widget) {
    FingerTap tap;
    const std::optional<Vec2> centre = WidgetCentre(engine, widget);
    if (!centre)
        return tap;
    tap.shown = true;
    tap.point = *centre;
    // The scene can be dereferenced because WidgetCentre returns a point only when there is an
    // active one.
    tap.catcher = UiEventSystem::CatcherAt(*engine.active_scene(), engine.screen_size(), *centre);
    tap.reached = Inside(tap.catcher, widget);
    if (!tap.reached)
        return tap;
    events.Press(engine, kScriptedTouch, *centre);
    tap.clicked = events.Release(engine, kScriptedTouch, *centre);
    return tap;
}

}  // namespace fd
