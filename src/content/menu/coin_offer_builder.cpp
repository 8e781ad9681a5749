/*
 * Builds the hidden coin-video offer and hands it to the menu, whose methods the buttons call. The
 * buttons hold `menu` by reference, so it must outlive them.
 */
#include "content/menu/coin_offer_builder.h"

#include "content/common/widgets.h"
#include "menu/menuControl.h"
#include "platform/ui/text_label.h"

namespace fd::content {

void BuildCoinOffer(Scene& scene, SceneObject& canvas, menuControl& menu) {
    SceneObject& panel = UiModal(scene, "panelRewarded", canvas, "card", {820, 780});
    // Dereferenced unchecked: the name must match the one given to `UiModal`.
    SceneObject& card = *panel.FindChild("card");
    UiIconButton(scene, "close", card, {{1, 1}, {-80, -80}, {110, 110}}, theme::kRed, "icons/close",
                 [&menu] { menu.ShowPanelRewarded(); });
    UiPicture(scene, "video", card, {{0.5f, 1}, {0, -200}, {210, 210}}, "icons/video",
              theme::kOrange);
    // The reward needs no words: a coin and its count.
    UiPicture(scene, "coin", card, {{0.5f, 0.5f}, {-90, -20}, {130, 130}}, "icons/coin",
              theme::kGold);
    UiText(scene, "reward", card, {{0.5f, 0.5f}, {70, -20}, {200, 130}}, 96, theme::kInk, true)
        .text = "x2";
    UiIconButton(scene, "watch", card, {{0.5f, 0}, {0, 140}, {170, 170}}, theme::kGreen,
                 "icons/video", [&menu] { menu.RequestRewarded(); });
    // Stores the dimming panel rather than the card, so the menu shows or hides both at once.
    menu.panelRewarded = &panel;
}

}  // namespace fd::content
