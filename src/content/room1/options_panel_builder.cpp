/*
 * Builds the match's options card and the button that opens it, and hooks both to the match screen
 * controller. A tap on a sound switch goes through WithSwitches to the scene's options component,
 * flips one setting there and then asks the controller to redraw the switches. The controller also
 * receives pointers to the two switch objects, so they must stay alive as long as it uses them.
 */
#include "content/room1/options_panel_builder.h"

#include <functional>
#include <string>

#include "content/common/widgets.h"
#include "match_screen/ControlInterfaz.h"
#include "menu/options.h"
#include "platform/log.h"
#include "platform/ui/image.h"
#include "platform/ui/text_label.h"
#include "texts/Diccionario.h"

namespace fd::content {
namespace {

// The sound objects are added after the panels, so the switches look them up when tapped.
void WithSwitches(Scene& scene, const std::function<void(options&)>& action) {
    const std::vector<options*> found = scene.FindComponents<options>();
    if (found.empty()) {
        Log("match options: the scene has no options object");
        return;
    }
    // With several options objects in the scene only the first one found is changed; with none the
    // tap just leaves a log line.
    action(*found.front());
}

// A round switch whose "isOff" mark crosses it out while its sound is off.
SceneObject& AddSwitch(Scene& scene, SceneObject& card, const std::string& name, float x,
                       const std::string& icon, void (options::*flip)(), ControlInterfaz& screen) {
    // The handler holds flip by value but scene and screen by reference, so both must outlive the
    // button.
    SceneObject& button = UiIconButton(scene, name, card, {kCentre, {x, 90}, {220, 220}},
                                       theme::kTeal, icon, [&scene, flip, &screen] {
                                           WithSwitches(scene, [flip](options& o) { (o.*flip)(); });
                                           // Runs after the flip so that the redraw can see the
                                           // new state; it also runs when no options object was
                                           // found.
                                           screen.DrawOptionsControls();
                                       });
    UiPicture(scene, "isOff", button, {kCentre, {0, 0}, {200, 200}}, "icons/close", theme::kRed)
        .object()
        .SetActive(false);
    return button;
}

}  // namespace

SceneObject& BuildOptionsPanel(Scene& scene, SceneObject& canvas, SceneObject& bar, UiPlace opener,
                               ControlInterfaz& screen) {
    SceneObject& panel = UiModal(scene, "panelOptions", canvas, "ventana", {860, 900});
    SceneObject& card = *panel.FindChild("ventana");
    UiPicture(scene, "icon", card, {{0.5f, 1}, {0, -120}, {150, 150}}, "icons/options",
              theme::kInk);
    UiIconButton(scene, "close", card, {{1, 1}, {-90, -90}, {120, 120}}, theme::kRed, "icons/close",
                 [&screen] { screen.ChangeVisibilityPanelJuego(); });
    screen.buttonMusic = &AddSwitch(scene, card, "buttonMusic", -160, "icons/music",
                                    &options::TurnOnOffMusic, screen);
    screen.buttonSfx =
        &AddSwitch(scene, card, "buttonSfx", 160, "icons/sfx", &options::TurnOnOffSfx, screen);
    UiCaptionButton(scene, "leave", card, {kCentre, {0, -260}, {600, 170}}, theme::kOrange,
                    "icons/back", [&screen] { screen.ShowExitGame(); })
        .text = Diccionario::VictoryButtonExit();
    // A child of the bar, not of the panel, so it comes and goes with the bar.
    UiIconButton(scene, "options", bar, opener, theme::kTeal, "icons/options",
                 [&screen] { screen.ShowOptions(); });
    return panel;
}

}  // namespace fd::content
