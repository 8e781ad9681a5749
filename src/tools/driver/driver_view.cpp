/*
 * Tells scripts what a player would see and hit on the screen, and defines the tap, hit, screen
 * and unreachable commands. The search for blocked buttons lays the active scene out once as a
 * list of nodes, asks which widget catches a finger at each button's centre, and climbs from that
 * widget to the button that owns it. A button owned by something else is reported unless a
 * dialogue or a full-screen sheet explains it. Layout points have y running up and touches have y
 * running down, so a point is flipped before it is used as a touch.
 */
#include "tools/driver/driver_view.h"

#include <stdexcept>

#include "platform/render/mesh_facing.h"
#include "platform/render/mesh_renderer.h"
#include "platform/scene.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas_layout.h"
#include "platform/ui/finger_tap.h"
#include "platform/ui/ui_event_system.h"
#include "tools/driver/driver.h"
#include "tools/driver/driver_arguments.h"

namespace fd {
namespace {

struct ViewError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// A null object means that no widget took the touch, which is an answer in its own right and not
// an error.
std::string Named(const SceneObject* object) {
    return object ? object->Path() : "the table (no widget)";
}

}  // namespace

nlohmann::json FacingOf(const SceneObject& object) {
    const auto* renderer = object.GetComponentInChildren<MeshRenderer>();
    if (!renderer)
        return nullptr;
    const auto picture = PictureFacingCamera(object.scene(), *renderer);
    return picture ? picture->path : "";
}

namespace {

// An object counts as containing itself, and a null on either side gives false.
bool Contains(const SceneObject* ancestor, const SceneObject* object) {
    for (const SceneObject* o = object; o; o = o->parent()) {
        if (o == ancestor)
            return true;
    }
    return false;
}

// Tests four points one pixel inside the corners, so a sheet that ends exactly at the screen's
// edge still passes. On 1920 by 1080 they are (1,1), (1919,1), (1,1079) and (1919,1079).
bool CoversScreen(const UiNode& node, Vec2 screen) {
    for (Vec2 corner : {Vec2{1, 1}, Vec2{screen.x - 1, 1}, Vec2{1, screen.y - 1}, screen - 1.0f}) {
        if (!CanvasLayout::Contains(node, corner))
            return false;
    }
    return true;
}

// The panel of the screen (a child of the canvas) that an object belongs to.
const SceneObject* PanelOf(const SceneObject* object) {
    // Climbs until the parent is a root: from Canvas/panelGifts/chest it stops at panelGifts. A
    // root is returned as it is, and null stays null.
    while (object && object->parent() && object->parent()->parent())
        object = object->parent();
    return object;
}

// Another panel of the screen, or a sheet over the whole screen inside the button's own panel,
// hides what lies under it on purpose, as an open dialogue does.
bool UnderModal(const std::vector<UiNode>& nodes, Vec2 screen, const SceneObject* catcher,
                const SceneObject& button) {
    // A null catcher has no panel and so ends here too: a centre that no widget catches is not
    // reported as blocked.
    if (PanelOf(catcher) != PanelOf(&button))
        return true;
    // Climbs only as far as the first ancestor shared with the button. A full-screen background
    // that holds the button is therefore not taken for a sheet over it, while a sheet beside the
    // button, or a widget on that sheet, is.
    for (const SceneObject* o = catcher; o && !Contains(o, &button); o = o->parent()) {
        for (const UiNode& node : nodes) {
            if (node.object == o && CoversScreen(node, screen))
                return true;
        }
    }
    return false;
}

}  // namespace

nlohmann::json UnreachableButtons(Engine& engine) {
    nlohmann::json blocked = nlohmann::json::array();
    Scene* scene = engine.active_scene();
    if (!scene)
        return blocked;
    const Vec2 screen = engine.screen_size();
    // One layout serves every button, so all of them are judged against the same picture of the
    // screen.
    const std::vector<UiNode> nodes = CanvasLayout::Build(*scene, screen);
    for (const UiNode& node : nodes) {
        const auto* button = node.object->GetComponent<Button>();
        if (!button || !node.interactable || !UiEventSystem::TakesTaps(*button))
            continue;
        // The centre comes back with y counted from the bottom, and the touch below needs it from
        // the top: on a screen 1080 high, 200 becomes 880.
        const Vec2 up = CanvasLayout::ToScreen(node, node.size * 0.5f);
        const SceneObject* catcher =
            UiEventSystem::CatcherAt(nodes, screen, {up.x, screen.y - up.y});
        // The catcher is often a label or image inside the button, so the nearest button at or
        // above it decides who really takes the tap.
        const SceneObject* owner = catcher;
        while (owner && !owner->GetComponent<Button>())
            owner = owner->parent();
        if (owner != node.object && !UnderModal(nodes, screen, catcher, *node.object))
            blocked.push_back({{"button", node.object->Path()}, {"caught_by", Named(catcher)}});
    }
    return blocked;
}

// Wraps a function that needs only the words in the form Define takes. The function is moved into
// the stored command, so it lives as long as the command does.
void Driver::Extend(const std::string& name, const std::string& usage,
                    std::function<nlohmann::json(const std::vector<std::string>&)> run) {
    Define(name, usage, [run = std::move(run)](const Args& a) { return run(a.words); });
}

void Driver::DefineViewCommands() {
    Define("tap",
           "tap PATH: a finger's tap at the centre of the widget at PATH; prints whether its "
           "button ran, and fails naming what caught the touch when something else did",
           [this](const Args& a) {
               SceneObject& widget = ObjectAt(a.at(0));
               if (!widget.GetComponent<Button>())
                   throw ViewError("no button at " + a.at(0));
               const FingerTap tap = TapWidget(engine_, events_, widget);
               // Only a shown widget can fail this way. For one that is not shown, the command
               // answers with the clicked flag instead.
               if (tap.shown && !tap.reached)
                   throw ViewError("the tap at " + a.at(0) + " is caught by " + Named(tap.catcher));
               return nlohmann::json(tap.clicked);
           });
    Define("hit", "hit PATH: what catches a finger at the centre of the widget at PATH",
           [this](const Args& a) {
               const std::optional<Vec2> centre = WidgetCentre(engine_, ObjectAt(a.at(0)));
               // Unlike tap, this fails for a widget that is off the screen, since there is no
               // point to ask about.
               if (!centre)
                   throw ViewError(a.at(0) + " is not on the screen");
               return nlohmann::json(
                   Named(UiEventSystem::CatcherAt(scene(), engine_.screen_size(), *centre)));
           });
    Define("screen",
           "screen [W H]: the game screen's size in pixels; with W and H, resize it as a window "
           "or a browser's viewport would, at once",
           [this](const Args& a) {
               if (!a.words.empty()) {
                   const Vec2 size{driver_arguments::Integer(a.at(0)),
                                   driver_arguments::Integer(a.at(1))};
                   // Both sides are checked before the engine is resized, so a refused size
                   // changes nothing. 1 and 16384 themselves are accepted.
                   if (size.x < 1 || size.y < 1 || size.x > 16384 || size.y > 16384)
                       throw ViewError("a screen is 1 to 16384 pixels each way");
                   engine_.set_screen_size(size);
               }
               const Vec2 size = engine_.screen_size();
               return nlohmann::json{{"width", size.x},
                                     {"height", size.y},
                                     {"landscape", CanvasLayout::IsLandscape(size)}};
           });
    Define("unreachable",
           "unreachable: the shown buttons that take taps but whose centre something else "
           "catches",
           [this](const Args&) { return UnreachableButtons(engine_); });
}

}  // namespace fd
