/*
 * Builds the question asked before a match is left; neither button hides the dialog here, which is
 * up to the screen methods they call.
 */
#include "content/room1/leave_match_panel_builder.h"

#include "content/common/widgets.h"
#include "match_screen/ControlInterfaz.h"
#include "platform/ui/text_label.h"

namespace fd::content {

SceneObject& BuildLeaveMatchPanel(Scene& scene, SceneObject& canvas, ControlInterfaz& screen) {
    SceneObject& panel = UiModal(scene, "panelExitGame", canvas, "ventana", {860, 700});
    SceneObject& card = *panel.FindChild("ventana");
    UiText(scene, "question", card, {kCentre, {0, 110}, {760, 300}}, 64, theme::kInk, true);
    // Centres 180 either side of the middle leave 190 between the two buttons, each 170 wide.
    UiIconButton(scene, "cancel", card, {kCentre, {-180, -200}, {170, 170}}, theme::kRed,
                 "icons/cancel", [&screen] { screen.ChangeVisibilityPanelJuego(); });
    UiIconButton(scene, "confirm", card, {kCentre, {180, -200}, {170, 170}}, theme::kGreen,
                 "icons/check", [&screen] { screen.ReturnToMenu(); });
    return panel;
}

}  // namespace fd::content
