/*
 * Builds the cover shown when the turn passes to the other player: one stretched button with a
 * card, a caption and a picture on it. The whole cover is the tap target, and its handler keeps a
 * reference to the screen, which must therefore outlive the panel.
 */
#include "content/room1/screen_panels_builder_parts.h"
#include "match_screen/ControlInterfaz.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text_label.h"

namespace fd::content {

void BuildHandOverPanel(Scene& scene, SceneObject& canvas, ControlInterfaz& screen) {
    // Opaque, so that the next player sees nothing of the board that is leaving.
    SceneObject& panel = UiButton(scene, "panelChangePlayer", canvas,
                                  {{0.5f, 0.5f}, {0, 0}, {0, 0}}, theme::kBackdrop, [&screen] {
                                      screen.ClickSound();
                                      screen.ChangeVisibilityPanelChangePlayer();
                                  });
    // The button is created with a zero size, so without this stretch it would cover nothing.
    panel.GetComponent<RectTransform>()->Stretch();
    panel.GetComponent<Image>()->corner_radius = 0;
    SceneObject& card = UiObject(scene, "Panel", panel, {{0.5f, 0.5f}, {0, 0}, {900, 700}});
    UiBox(card, theme::kCard, 60);
    PanelCaption(scene, "titulo", card, 60, 800, 64);
    UiPicture(scene, "icon", card, {{0.5f, 0}, {0, 140}, {150, 150}}, "icons/players2",
              theme::kInk);
    panel.SetActive(false);
    screen.panelChangePlayer = &panel;
}

}  // namespace fd::content
