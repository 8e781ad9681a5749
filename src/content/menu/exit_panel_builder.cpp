/*
 * Builds the hidden exit question and gives the menu both the panel and the label. The label is
 * left without text here, and the two buttons call back into `menu`, which must outlive them.
 */
#include "content/menu/exit_panel_builder.h"

#include "content/common/widgets.h"
#include "menu/menuControl.h"
#include "platform/ui/text_label.h"

namespace fd::content {

void BuildExitPanel(Scene& scene, SceneObject& canvas, menuControl& menu) {
    SceneObject& panel = UiModal(scene, "panelConfirmExit", canvas, "card", {860, 600});
    SceneObject& card = *panel.FindChild("card");
    menu.C_ExitGame =
        &UiText(scene, "question", card, {{0.5f, 1}, {0, -170}, {760, 220}}, 64, theme::kInk, true);
    // Cancel and confirm sit 150 either side of the centre, leaving 130 between the two discs.
    UiIconButton(scene, "cancel", card, {{0.5f, 0}, {-150, 140}, {170, 170}}, theme::kRed,
                 "icons/cancel", [&menu] { menu.cancelExitGame(); });
    UiIconButton(scene, "confirm", card, {{0.5f, 0}, {150, 140}, {170, 170}}, theme::kGreen,
                 "icons/check", [&menu] { menu.ExitGame(); });
    menu.panelConfirmExit = &panel;
}

}  // namespace fd::content
