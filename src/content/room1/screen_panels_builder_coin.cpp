/*
 * Builds the panel for calling the coin: a caption the controller can fill and two round face
 * buttons that pass "cara" or "cruz" to ElegidoLadoCoin.
 */
#include "content/room1/screen_panels_builder_parts.h"
#include "match_screen/ControlInterfaz.h"
#include "platform/ui/image.h"
#include "platform/ui/text_label.h"

namespace fd::content {

void BuildCoinPanel(Scene& scene, SceneObject& canvas, ControlInterfaz& screen) {
    SceneObject& panel = UiModal(scene, "panelCoin", canvas, "ventana", {900, 900});
    SceneObject& window = *panel.FindChild("ventana");
    screen.TextoElegirLadoCoin = &PanelCaption(scene, "caption", window, 260, 800, 60);
    const struct {
        const char* side;
        float x;
    } sides[] = {{"cara", -200}, {"cruz", 200}};
    for (const auto& choice : sides) {
        // Copied into a string that the handler captures by value, since this local is gone by the
        // time of a tap. It also names the button and its texture: "cara" gives
        // textures/coin_cara.
        const std::string side = choice.side;
        SceneObject& button =
            UiButton(scene, side, panel, {{0.5f, 0.5f}, {choice.x, -90}, {320, 320}}, theme::kGold,
                     [&screen, side] { screen.ElegidoLadoCoin(side); });
        UiPicture(scene, "face", button, {{0.5f, 0.5f}, {0, 0}, {290, 290}},
                  "textures/coin_" + side)
            .corner_radius = 145;
    }
    screen.panelCoin = &panel;
}

}  // namespace fd::content
