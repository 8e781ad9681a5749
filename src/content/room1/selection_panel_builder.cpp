/*
 * Lays out the grid of numbered slots from which a player picks a character, with a heading above
 * and a confirm button. Each slot's number gives both its name and its place, which is worked out
 * twice, once for portrait and once for landscape. Taps go straight to the screen, whose reference
 * the handlers keep, so it must outlive the panel.
 */
#include "content/room1/selection_panel_builder.h"

#include <string>

#include "content/common/widgets.h"
#include "match_screen/ControlInterfaz.h"
#include "platform/ui/fitted_content.h"
#include "platform/ui/image.h"
#include "platform/ui/text_label.h"

namespace fd::content {
namespace {

constexpr int kColumns = 4;
// 4 x 6 in portrait and 6 x 4 in landscape both hold 24 slots; a change to one grid needs the
// other to follow.
constexpr int kRows = 6;
constexpr Vec2 kSlotSize{236, 296};
constexpr Vec2 kSlotStep{252, 306};
// The sixth row is centred at -420 - 5 * 306 = -1950 and ends at -2098, which leaves 242 of the
// 2340 high content for the confirm button, whose top is at 230.
constexpr float kFirstRowY = -420;  // from the top edge
// In landscape the cards lie 6 across and 4 down, with the confirm button to their right.
constexpr int kLandscapeColumns = 6;
constexpr Vec2 kLandscapeContent{1900, 1560};
constexpr float kLandscapeFirstRowY = -330;
constexpr float kLandscapeGridX = -150;

// Numbers start at 1 and fill row by row, centred on `grid_x`. Number 6 in 4 columns is column 1,
// row 1: x = (1 - 1.5) * 252 = -126 and y = -420 - 306 = -726.
Vec2 SlotPlace(int number, int columns, float first_row_y, float grid_x) {
    const int column = (number - 1) % columns;
    const int row = (number - 1) / columns;
    return {
        grid_x + (static_cast<float>(column) - static_cast<float>(columns - 1) / 2) * kSlotStep.x,
        first_row_y - static_cast<float>(row) * kSlotStep.y};
}
constexpr Color kSlotGrey{120 / 255.0f, 120 / 255.0f, 120 / 255.0f, 1};

void AddSlot(Scene& scene, SceneObject& panel, ControlInterfaz& screen, int number) {
    const std::string name = std::to_string(number);
    const Vec2 offset = SlotPlace(number, kColumns, kFirstRowY, 0);
    // The handler holds its own copy of the name, because the local one is gone by the time of a
    // tap.
    SceneObject& slot = UiButton(scene, name, panel, {{0.5f, 1}, offset, kSlotSize}, kSlotGrey,
                                 [&screen, name] { screen.PlayerEligeFicha(name); });
    UiLandscape(slot, {{0.5f, 1},
                       SlotPlace(number, kLandscapeColumns, kLandscapeFirstRowY, kLandscapeGridX),
                       kSlotSize});
    slot.GetComponent<Image>()->corner_radius = 24;
    // The match screen copies the board's portraits and names in at scene start.
    UiObject(scene, "pic", slot, {{0.5f, 1}, {0, -128}, {200, 232}}).AddComponent<Image>();
    UiText(scene, "name", slot, {{0.5f, 0}, {0, 30}, {228, 48}}, 34, theme::kWhite, true);
}

}  // namespace

SceneObject& BuildSelectionPanel(Scene& scene, SceneObject& canvas, ControlInterfaz& screen) {
    SceneObject& panel = UiStretched(scene, "panelElegirFicha", canvas);
    UiBox(panel, theme::kBackdrop, 0);
    auto& content = panel.AddComponent<FittedContent>();
    content.size = {1080, 2340};
    content.landscape_size = kLandscapeContent;
    SceneObject& desc =
        UiText(scene, "desc", panel, {{0.5f, 1}, {0, -150}, {1000, 200}}, 60, theme::kCard, true)
            .object();
    UiLandscape(desc, {{0.5f, 1}, {kLandscapeGridX, -110}, {1500, 160}});
    for (int number = 1; number <= kColumns * kRows; ++number)
        AddSlot(scene, panel, screen, number);
    SceneObject& close =
        UiIconButton(scene, "close", panel, {{0.5f, 0}, {0, 130}, {200, 200}}, theme::kGreen,
                     "icons/check", [&screen] { screen.PlayerConfirmaFicha(); });
    UiLandscape(close, {{1, 0.5f}, {-170, -100}, {200, 200}});
    close.SetActive(false);
    panel.SetActive(false);
    return panel;
}

}  // namespace fd::content
