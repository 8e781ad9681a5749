/*
 * Builds the rating prompt, a modal card with a question and a row of five star buttons that
 * report their number to the menu.
 */
#include "content/menu/rating_panel_builder.h"

#include <string>

#include "content/common/widgets.h"
#include "menu/menuControl.h"
#include "platform/ui/text_label.h"

namespace fd::content {

void BuildRatingPanel(Scene& scene, SceneObject& canvas, menuControl& menu) {
    SceneObject& panel = UiModal(scene, "panelRating", canvas, "Panel", {980, 700});
    SceneObject& card = *panel.FindChild("Panel");
    UiText(scene, "text", card, {{0.5f, 1}, {0, -190}, {860, 260}}, 62, theme::kInk, true);
    for (int stars = 1; stars <= 5; ++stars) {
        // The stars are centred on the card: star 1 is at -360, star 3 at 0, star 5 at 360.
        const float x = -360.0f + 180.0f * static_cast<float>(stars - 1);
        UiIconButton(scene, "star" + std::to_string(stars), card, {{0.5f, 0}, {x, 170}, {160, 160}},
                     theme::kGold, "icons/star", [&menu, stars] { menu.RateConfirm(stars); });
    }
    menu.panelRating = &panel;
}

}  // namespace fd::content
