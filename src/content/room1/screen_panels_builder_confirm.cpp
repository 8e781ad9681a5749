/*
 * Builds the dialog that confirms a chosen question, with a cancel and a confirm button. The title
 * and header labels are handed to the controller directly, while the question label is only given
 * a name under the window.
 */
#include "content/room1/screen_panels_builder_parts.h"
#include "match_screen/ControlInterfaz.h"
#include "platform/ui/text_label.h"

namespace fd::content {

void BuildConfirmPanel(Scene& scene, SceneObject& canvas, ControlInterfaz& screen) {
    SceneObject& panel = UiModal(scene, "panelConfirm", canvas, "ventana", {900, 1000});
    SceneObject& window = *panel.FindChild("ventana");
    screen.C_ConfirmQuestionTitle = &PanelCaption(scene, "title", window, 380, 820, 60);
    // Not bold and smaller, 48 against 60, so the header gives way to the question below it.
    screen.C_ConfirmQuestionHeader = &PanelCaption(scene, "header", window, 230, 820, 48, false);
    PanelCaption(scene, "question", window, 40, 800, 60);
    RoundButton(scene, window, "cancel", {-180, 170}, theme::kRed, "icons/cancel", [&screen] {
        screen.ClickSound();
        screen.ChangeVisibilityPanelConfirm();
    });
    // No tap sound: the answer's own sound follows at once.
    RoundButton(scene, window, "confirm", {180, 170}, theme::kGreen, "icons/check",
                [&screen] { screen.ConfirmQuestion(); });
    screen.panelConfirm = &panel;
}

}  // namespace fd::content
