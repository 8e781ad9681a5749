/*
 * Keeps one Held record per finger from press to release and turns it into button state and
 * clicks. Presses, moves and releases are judged by HitTest, which lays out the scene afresh,
 * finds the topmost catcher and then the button that owns it. A held button is a raw pointer that
 * may outlive its button, so IsLive has to pass before it is used again. Publish follows changes
 * to held_ so that the input state matches the fingers still down.
 */
#include "platform/ui/ui_event_system.h"

#include <algorithm>

#include "platform/engine.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/canvas_layout.h"
#include "platform/ui/image.h"
#include "platform/ui/raw_image.h"

namespace fd {
namespace {

// Widgets this faint do not catch touches: a panel faded out lets the table through.
constexpr float kFaint = 0.01f;

bool CatchesTouches(const UiNode& node) {
    const SceneObject& o = *node.object;
    // A button's object catches touches whatever its opacity or interactable state, so a disabled
    // button still blocks what lies under it.
    if (o.GetComponent<Button>())
        return true;
    // The opacities multiply: a colour alpha of 0.5, a fade of 0.1 and a group opacity of 0.1 give
    // 0.005, too faint to catch. The object may still catch through a raw image below.
    if (const auto* image = o.GetComponent<Image>();
        image && image->takes_touches &&
        image->color.a * image->fade_alpha * node.opacity > kFaint) {
        return true;
    }
    const auto* raw = o.GetComponent<RawImage>();
    return raw && raw->takes_touches && raw->color.a * node.opacity > kFaint;
}

// The button a touch on `object` belongs to: its own, or the nearest one above it in the
// interface.
Button* OwningButton(SceneObject* object) {
    // The walk ends at the nearest canvas before looking for a button on it, so a button on the
    // canvas object itself is not found.
    for (SceneObject* o = object; o && !o->GetComponent<Canvas>(); o = o->parent()) {
        if (auto* button = o->GetComponent<Button>())
            return button;
    }
    return nullptr;
}

}  // namespace

// Asks what Button::Click asks, except whether an action is set, so a button without one can still
// look pressed.
bool UiEventSystem::TakesTaps(const Button& button) {
    if (!button.interactable || !button.active())
        return false;
    for (const SceneObject* o = &button.object(); o; o = o->parent()) {
        if (const auto* group = o->GetComponent<CanvasGroup>(); group && !group->interactable)
            return false;
    }
    return true;
}

SceneObject* UiEventSystem::CatcherAt(Scene& scene, Vec2 screen_size, Vec2 point) {
    return CatcherAt(CanvasLayout::Build(scene, screen_size), screen_size, point);
}

SceneObject* UiEventSystem::CatcherAt(const std::vector<UiNode>& nodes, Vec2 screen_size,
                                      Vec2 point) {
    // Touch points count y from the top, layout nodes from the bottom.
    const Vec2 up{point.x, screen_size.y - point.y};
    // Nodes are in drawing order, so going backwards meets the topmost widget first.
    for (auto it = nodes.rbegin(); it != nodes.rend(); ++it) {
        if (CatchesTouches(*it) && CanvasLayout::Contains(*it, up))
            return it->object;
    }
    return nullptr;
}

UiEventSystem::Hit UiEventSystem::HitTest(Scene& scene, Vec2 screen_size, Vec2 point) {
    SceneObject* catcher = CatcherAt(scene, screen_size, point);
    if (!catcher)
        return {};
    Button* button = OwningButton(catcher);
    // A button that refuses taps is dropped, but the touch still counts as over the interface and
    // stays away from the table.
    return {button && TakesTaps(*button) ? button : nullptr, true};
}

// Compares addresses only and never dereferences the pointer, which may belong to a destroyed
// button. Null is not live, so callers may use the button once this returns true.
bool UiEventSystem::IsLive(Scene& scene, const Button* button) {
    if (!button)
        return false;
    const std::vector<Button*> all = scene.FindComponents<Button>();
    return std::find(all.begin(), all.end(), button) != all.end();
}

// The result points into held_ and is valid only until that vector changes.
UiEventSystem::Held* UiEventSystem::Find(int touch) {
    auto it = std::find_if(held_.begin(), held_.end(),
                           [touch](const Held& h) { return h.touch == touch; });
    return it == held_.end() ? nullptr : &*it;
}

void UiEventSystem::Publish(Engine& engine) const {
    engine.input().SetTouchesOverUi(
        std::any_of(held_.begin(), held_.end(), [](const Held& h) { return h.over_ui; }));
}

void UiEventSystem::Press(Engine& engine, int touch, Vec2 point) {
    Scene* scene = engine.active_scene();
    if (!scene)
        return;
    // A repeated press with the same id replaces the old record, so Find has at most one to match.
    std::erase_if(held_, [touch](const Held& h) { return h.touch == touch; });
    const Hit hit = HitTest(*scene, engine.screen_size(), point);
    if (hit.button)
        hit.button->pressed = true;
    // A touch that hit nothing is recorded too; its null button means that sliding onto a button
    // later neither presses nor clicks it.
    held_.push_back({touch, hit.button, hit.over_ui});
    Publish(engine);
}

void UiEventSystem::Move(Engine& engine, int touch, Vec2 point) {
    Scene* scene = engine.active_scene();
    Held* held = Find(touch);
    if (!scene || !held || !IsLive(*scene, held->button))
        return;
    // The button looks pressed only while the finger is still on it.
    held->button->pressed = HitTest(*scene, engine.screen_size(), point).button == held->button;
}

bool UiEventSystem::Release(Engine& engine, int touch, Vec2 point) {
    Held* held = Find(touch);
    if (!held)
        return false;
    // Copied because the erase below invalidates the pointer. The finger is removed and published
    // before the click, so the action already finds it gone.
    const Held ended = *held;
    std::erase_if(held_, [touch](const Held& h) { return h.touch == touch; });
    Publish(engine);
    Scene* scene = engine.active_scene();
    if (!scene || !IsLive(*scene, ended.button))
        return false;
    ended.button->pressed = false;
    // The held button is known to be non-null here, so a release over nothing cannot match it.
    return HitTest(*scene, engine.screen_size(), point).button == ended.button &&
           ended.button->Click();
}

void UiEventSystem::CancelAll(Engine& engine) {
    if (Scene* scene = engine.active_scene()) {
        for (const Held& h : held_) {
            if (IsLive(*scene, h.button))
                h.button->pressed = false;
        }
    }
    held_.clear();
    Publish(engine);
}

}  // namespace fd
