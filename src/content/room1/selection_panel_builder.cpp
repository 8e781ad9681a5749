#include "content/room1/selection_panel_builder.h"

#include <string>

#include "content/room1/endgame_panels_builder_widgets.h"
#include "match_screen/ControlInterfaz.h"
#include "platform/ui/image.h"
#include "platform/ui/text_label.h"

namespace fd::content {
namespace {

namespace theme = menu_theme;
constexpr int kColumns = 4;
constexpr int kRows = 6;
constexpr Vec2 kSlotSize{236, 296};
constexpr Vec2 kSlotStep{252, 306};
constexpr float kFirstRowY = -420;  // from the top edge
constexpr Color kSlotGrey{120 / 255.0f, 120 / 255.0f, 120 / 255.0f, 1};

void AddSlot(Scene& scene, SceneObject& panel, ControlInterfaz& screen, int number) {
    const int column = (number - 1) % kColumns;
    const int row = (number - 1) / kColumns;
    const Vec2 offset{(static_cast<float>(column) - (kColumns - 1) / 2.0f) * kSlotStep.x,
                      kFirstRowY - static_cast<float>(row) * kSlotStep.y};
    const std::string name = std::to_string(number);
    SceneObject& slot = UiButton(scene, name, panel, {{0.5f, 1}, offset, kSlotSize}, kSlotGrey,
                                 [&screen, name] { screen.PlayerEligeFicha(name); });
    slot.GetComponent<Image>()->corner_radius = 24;
    // The match screen copies the board's portraits and names in at scene start.
    UiObject(scene, "pic", slot, {{0.5f, 1}, {0, -128}, {200, 232}}).AddComponent<Image>();
    UiText(scene, "name", slot, {{0.5f, 0}, {0, 30}, {228, 48}}, 34, theme::kWhite, true);
}

}  // namespace

SceneObject& BuildSelectionPanel(Scene& scene, SceneObject& canvas, ControlInterfaz& screen) {
    SceneObject& panel = UiStretched(scene, "panelElegirFicha", canvas);
    UiBox(panel, theme::kBackdrop, 0);
    UiText(scene, "desc", panel, {{0.5f, 1}, {0, -150}, {1000, 200}}, 60, theme::kCard, true);
    for (int number = 1; number <= kColumns * kRows; ++number)
        AddSlot(scene, panel, screen, number);
    UiIconButton(scene, "close", panel, {{0.5f, 0}, {0, 130}, {200, 200}}, theme::kGreen,
                 "icons/check", [&screen] { screen.PlayerConfirmaFicha(); })
        .SetActive(false);
    panel.SetActive(false);
    return panel;
}

}  // namespace fd::content
