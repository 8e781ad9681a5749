#include "content/room1/screen_panels_builder_parts.h"
#include "match_screen/ControlInterfaz.h"
#include "platform/ui/fitted_content.h"
#include "platform/ui/raw_image.h"
#include "platform/ui/text_label.h"

namespace fd::content {

void BuildAnswerPanel(Scene& scene, SceneObject& canvas, ControlInterfaz& screen) {
    SceneObject& panel = UiStretched(scene, "panelRespuesta", canvas);
    UiBox(panel, theme::kDim, 0);
    // The card and the portrait on top of it shrink together on a short screen.
    auto& content = panel.AddComponent<FittedContent>();
    content.size = content.landscape_size = {960, 1580};
    SceneObject& card = UiObject(scene, "Panel", panel, {{0.5f, 0.5f}, {0, -120}, {900, 1100}});
    UiBox(card, theme::kCard, 60);
    PanelCaption(scene, "titulo", card, 330, 820, 52);
    PanelCaption(scene, "pregunta", card, 130, 820, 60);
    TextLabel& answer = PanelCaption(scene, "respuesta", card, -110, 820, 76);
    answer.color = theme::kOrange;
    // The portrait stands on top of the card: the question mark, or the human's own character.
    SceneObject& foto = UiObject(scene, "foto", panel, {{0.5f, 0.5f}, {0, 560}, {330, 410}});
    foto.AddComponent<RawImage>();
    RoundButton(scene, card, "ok", {0, 170}, theme::kGreen, "icons/check", [&screen] {
        screen.ClickSound();
        screen.OcultarRespuesta();
    });
    panel.SetActive(false);
    screen.panelRespuesta = &panel;
}

}  // namespace fd::content
