/*
 * Puts together the dialog for the computer's naming of a character; no wording or picture is set
 * here, and its ok button passes control on to `showYouLose`.
 */
#include "content/room1/cpu_resolved_panel_builder.h"

#include "content/common/widgets.h"
#include "match_screen/ControlInterfaz.h"
#include "platform/ui/text_label.h"

namespace fd::content {

SceneObject& BuildCpuResolvedPanel(Scene& scene, SceneObject& canvas, ControlInterfaz& screen) {
    SceneObject& panel = UiModal(scene, "panelCPUResolved", canvas, "Panel", {900, 1320});
    // The name must match the one given to `UiModal`, as the result is dereferenced at once.
    SceneObject& card = *panel.FindChild("Panel");
    UiText(scene, "title", card, {{0.5f, 1}, {0, -100}, {820, 140}}, 72, theme::kRedText, true);
    UiPortrait(scene, "charImage", card, {kCentre, {0, 200}, {380, 470}});
    UiText(scene, "solucion", card, {kCentre, {0, -250}, {820, 260}}, 58, theme::kInk);
    UiIconButton(scene, "ok", card, {kCentre, {0, -520}, {170, 170}}, theme::kOrange, "icons/check",
                 [&screen] { screen.showYouLose(); });
    return panel;
}

}  // namespace fd::content
