#include <string>

#include "content/room1/screen_panels_builder_parts.h"
#include "effects/blink.h"
#include "match_screen/ControlInterfaz.h"
#include "platform/ui/fitted_content.h"
#include "platform/ui/image.h"
#include "platform/ui/text_label.h"

namespace fd::content {
namespace {

constexpr Vec2 kSlotSize{236, 280};
constexpr Vec2 kGap{14, 14};
// Upright the grid is 4 cards across and 6 down, below the headers; in landscape 6 across and
// 4 down, right of the headers' column. Either way the close button sits under it.
constexpr int kColumns = 4;
constexpr int kLandscapeColumns = 6;
constexpr Vec2 kContent{1080, 2000};
constexpr Vec2 kLandscapeContent{1540, 1380};
constexpr float kHeadersBottom = 300;
constexpr float kCloseY = 118;
constexpr Vec2 kCloseSize{420, 140};
constexpr float kGridCentreY = 70;  // above the content's centre
constexpr float kLandscapeGridCentreY = 90;
constexpr Color kNamingFrame{0.5f, 0.07f, 0.1f, 0.75f};
constexpr Color kNamingPill{0.3f, 0.03f, 0.06f, 1};

Vec2 SlotPlace(int number, int columns, float centre_y) {
    const int index = number - 1;
    const int rows = 24 / columns;
    const float column = static_cast<float>(index % columns) - static_cast<float>(columns - 1) / 2;
    const float row = static_cast<float>(rows - 1) / 2 - static_cast<float>(index / columns);
    return {column * (kSlotSize.x + kGap.x), centre_y + row * (kSlotSize.y + kGap.y)};
}

// Slot n: a frame in the colour of the side on turn that blinks while the assistant marks it,
// the portrait, the name on a cream strip, the cross and the assistant's mark.
void AddSlot(Scene& scene, SceneObject& panel, ControlInterfaz& screen, int number) {
    const std::string name = std::to_string(number);
    SceneObject& slot = UiButton(
        scene, name, panel, {{0.5f, 0.5f}, SlotPlace(number, kColumns, kGridCentreY), kSlotSize},
        theme::kWhite, [&screen, name] { screen.CambiarEstadoFichaInterfaz(name); });
    UiLandscape(
        slot,
        {{0.5f, 0.5f}, SlotPlace(number, kLandscapeColumns, kLandscapeGridCentreY), kSlotSize});
    slot.GetComponent<Image>()->corner_radius = 24;
    slot.AddComponent<blink>().initOnStart = false;
    UiBox(UiObject(scene, "strip", slot, {{0.5f, 0}, {0, 34}, {220, 56}}), theme::kCard, 14);
    UiObject(scene, "pic", slot, {{0.5f, 1}, {0, -108}, {200, 200}}).AddComponent<Image>();
    UiText(scene, "name", slot, {{0.5f, 0}, {0, 34}, {216, 52}}, 32, theme::kInk, true);
    UiPicture(scene, "cross", slot, {{0.5f, 0.5f}, {0, 14}, {210, 210}}, "icons/close", theme::kRed)
        .object()
        .SetActive(false);
    SceneObject& mark = UiObject(scene, "assistant", slot, {{1, 1}, {-30, -30}, {84, 84}});
    UiBox(mark, theme::kGold, 42);
    UiPicture(scene, "icon", mark, {{0.5f, 0.5f}, {0, 0}, {60, 60}}, "icons/hint", theme::kInk);
    mark.SetActive(false);
}

// Shown only while the panel is open for naming: a deep red frame behind the grid, the panel's
// title and the warning on either side of the close button, and a cancel mark over that button,
// so picking a character never looks like lowering cards.
void AddNamingMode(Scene& scene, SceneObject& panel) {
    SceneObject& naming = UiObject(scene, "naming", panel, {{0.5f, 0.5f}, {0, 0}, kContent});
    UiLandscape(naming, {{0.5f, 0.5f}, {0, 0}, kLandscapeContent});
    UiBox(UiStretched(scene, "frame", naming), kNamingFrame, 40).takes_touches = false;
    SceneObject& title = UiObject(scene, "titleBox", naming, {{0, 0}, {175, kCloseY}, {310, 140}});
    UiLandscape(title, {{0, 0}, {330, kCloseY}, {400, 140}});
    UiBox(title, kNamingPill, 30).takes_touches = false;
    UiText(scene, "title", title, {{0.5f, 0.5f}, {0, 0}, {290, 120}}, 60, theme::kGold, true);
    SceneObject& advice =
        UiObject(scene, "adviceBox", naming, {{1, 0}, {-175, kCloseY}, {310, 140}});
    UiLandscape(advice, {{1, 0}, {-330, kCloseY}, {400, 140}});
    UiBox(advice, kNamingPill, 30).takes_touches = false;
    UiText(scene, "advice", advice, {{0.5f, 0.5f}, {0, 0}, {290, 124}}, 34, theme::kWhite, true);
    naming.SetActive(false);
}

}  // namespace

void BuildCardPanel(Scene& scene, SceneObject& canvas, ControlInterfaz& screen) {
    SceneObject& panel = UiStretched(scene, "panelFichas", canvas);
    UiBox(panel, {0.1f, 0.11f, 0.2f, 0.86f}, 0);
    auto& content = panel.AddComponent<FittedContent>();
    content.size = kContent;
    content.insets = {0, 0, 0, kHeadersBottom};
    content.landscape_size = kLandscapeContent;
    content.landscape_insets = {kLandscapeColumn, 0, 0, 0};
    AddNamingMode(scene, panel);
    for (int number = 1; number <= 24; ++number)
        AddSlot(scene, panel, screen, number);
    SceneObject& close = UiButton(scene, "close", panel, {{0.5f, 0}, {0, kCloseY}, kCloseSize},
                                  theme::kGreen, [&screen] {
                                      screen.ClickSound();
                                      screen.ChangeVisibilityPanelFichas();
                                  });
    UiPicture(scene, "icon", close, {{0.5f, 0.5f}, {0, 0}, {96, 96}}, "icons/check");
    // While naming, closing gives the naming up: a red cancel mark instead of the tick.
    SceneObject& give_up = UiStretched(scene, "namingIcon", close);
    UiBox(give_up, theme::kRed, kCloseSize.y / 2).takes_touches = false;
    UiPicture(scene, "icon", give_up, {{0.5f, 0.5f}, {0, 0}, {96, 96}}, "icons/cancel");
    give_up.SetActive(false);
    panel.SetActive(false);
    screen.panelFichas = &panel;
}

}  // namespace fd::content
