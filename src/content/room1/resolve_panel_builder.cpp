#include "content/room1/resolve_panel_builder.h"

#include "content/common/widgets.h"
#include "match_screen/ControlInterfaz.h"
#include "platform/ui/fitted_content.h"
#include "platform/ui/text_label.h"

namespace fd::content {

SceneObject& BuildResolvePanel(Scene& scene, SceneObject& canvas, ControlInterfaz& screen) {
    SceneObject& panel = UiModal(scene, "panelConfirmResolver", canvas, "ventana", {900, 1320});
    SceneObject& ventana = *panel.FindChild("ventana");
    // The portrait stands out above the card, so the two shrink together on a short screen.
    auto& content = panel.AddComponent<FittedContent>();
    content.size = content.landscape_size = {960, 1400};
    UiText(scene, "title", ventana, {{0.5f, 1}, {0, -100}, {820, 140}}, 72, theme::kInk, true);
    UiText(scene, "question", ventana, {kCentre, {0, -205}, {820, 200}}, 58, theme::kInk);
    // The warning that a wrong name loses the match.
    UiText(scene, "advice", ventana, {kCentre, {0, -350}, {820, 130}}, 42, theme::kRedText, true);
    UiIconButton(scene, "cancel", ventana, {kCentre, {-200, -520}, {170, 170}}, theme::kRed,
                 "icons/cancel", [&screen] { screen.CerrarPanelConfirmarResolver(); });
    UiIconButton(scene, "confirm", ventana, {kCentre, {200, -520}, {170, 170}}, theme::kGreen,
                 "icons/check", [&screen] { screen.ConfirmarResolucion(); });
    // Over the card, as the panel's own child.
    UiPortrait(scene, "charImage", panel, {kCentre, {0, 200}, {380, 470}});
    return panel;
}

}  // namespace fd::content
