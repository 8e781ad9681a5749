/*
 * Builds the full-screen loading page: a backdrop, one framed card picture and three dots. It is
 * hidden once built and handed to the menu, which decides when to show it.
 */
#include "content/menu/loading_panel_builder.h"

#include "content/common/widgets.h"
#include "menu/menuControl.h"
#include "platform/engine.h"
#include "platform/ui/raw_image.h"
#include "platform/ui/text_label.h"

namespace fd::content {

void BuildLoadingPanel(Scene& scene, SceneObject& canvas, menuControl& menu) {
    SceneObject& panel = UiStretched(scene, "panelLoading", canvas);
    UiBox(panel, theme::kBackdrop, 0);
    SceneObject& card = UiObject(scene, "card", panel, {{0.5f, 0.5f}, {0, 80}, {300, 372}});
    UiBox(card, theme::kCard, 28);
    // The picture is smaller than its 300 by 372 card, so a rim of 16 units shows at each side.
    UiObject(scene, "picture", card, {{0.5f, 0.5f}, {0, 0}, {268, 335}})
        .AddComponent<RawImage>()
        .material = scene.engine().assets().LoadMaterial("chars/ask");
    UiText(scene, "dots", panel, {{0.5f, 0.5f}, {0, -220}, {400, 140}}, 120, theme::kCard, true)
        .text = "...";
    panel.SetActive(false);
    menu.panelLoading = &panel;
}

}  // namespace fd::content
