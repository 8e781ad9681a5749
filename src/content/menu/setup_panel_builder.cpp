/*
 * Builds the page where a match is set up: a colour row for each of two players, a board row with
 * four card previews, and the start button. Arrows, buy buttons and start only call the menu
 * controller, which owns the choices and prices. In return the builder stores the captions,
 * swatches, locks, preview slots and preview materials in the controller's fields. Rows carry a
 * portrait and a landscape placement, and a fitted design size scales them together.
 */
#include "content/menu/setup_panel_builder.h"

#include <functional>
#include <string>

#include "content/common/widgets.h"
#include "menu/menuControl.h"
#include "platform/engine.h"
#include "platform/ui/button.h"
#include "platform/ui/fitted_content.h"
#include "platform/ui/image.h"
#include "platform/ui/raw_image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text_label.h"

namespace fd::content {
namespace {

// The top bar keeps the upper 220 units; the page fills the rest. Its rows stand in a column,
// shrunk together on a short screen; in landscape the colours go left, the board right.
constexpr float kTopBar = 220;
// Portrait rows from the top: player 1 covers 180 to 580, player 2 620 to 1020, the board 1060 to
// 1600. The start button, centred 160 above the bottom and 210 high, covers 1615 to 1825. A taller
// row needs a larger height here.
constexpr Vec2 kContent{1080, 1880};
constexpr Vec2 kLandscapeContent{2040, 1040};  // the back button above the rows
// Rows are 980 wide, so at 500 from the middle each one stops 10 short of the centre line, and the
// two halves stay 20 apart.
constexpr float kLandscapeRowX = 500;
// The cards each board shows as its preview.
constexpr int kPreviewCards[4] = {1, 8, 15, 22};

// Board 0 lives in the folder "default"; the others use their number, so board 2 gives "2".
std::string BoardFolder(int board) {
    return board == 0 ? "default" : std::to_string(board);
}

SceneObject& AddPage(Scene& scene, SceneObject& canvas) {
    SceneObject& page = scene.CreateObject("panelConfig", &canvas);
    auto& rect = page.AddComponent<RectTransform>();
    rect.Stretch();
    // Shrinking a stretched page by 220 takes 110 from the top and 110 from the bottom; moving it
    // down by 110 then puts the whole gap at the top and the lower edge back on the screen's edge.
    rect.size_delta = {0, -kTopBar};
    rect.anchored_position = {0, -kTopBar / 2};
    auto& content = page.AddComponent<FittedContent>();
    content.size = kContent;
    content.landscape_size = kLandscapeContent;
    UiBox(page, theme::kBackdrop, 0);
    page.SetActive(false);
    return page;
}

// A browse arrow: "back" points left; the next arrow is the same icon turned round.
void AddArrows(Scene& scene, SceneObject& row, float x, float y, std::function<void(int)> step) {
    // Each handler keeps its own copy of `step`, so the callback stays valid after this function
    // returns. Previous passes -1, next passes 1.
    UiIconButton(scene, "prev", row, {{0.5f, 0.5f}, {-x, y}, {120, 120}}, theme::kTeal,
                 "icons/back", [step] { step(-1); });
    SceneObject& next = UiIconButton(scene, "next", row, {{0.5f, 0.5f}, {x, y}, {120, 120}},
                                     theme::kTeal, "icons/back", [step] { step(1); });
    // Only the child "icon" is turned, not the button, so the name that UiIconButton gives its
    // picture matters here.
    next.FindChild("icon")->transform().set_local_rotation(QuatFromEuler({0, 0, 180}));
}

// The lock marker over something not owned, with the button that buys it for `price` coins.
SceneObject& AddLock(Scene& scene, SceneObject& over, int price, std::function<void()> buy) {
    SceneObject& locked = UiStretched(scene, "locked", over);
    UiBox(locked, {0, 0, 0, 0.42f}, 36);
    UiPicture(scene, "lock", locked, {{0.5f, 1}, {0, -62}, {90, 90}}, "icons/lock");
    // Tall enough for a finger on the smallest screens.
    SceneObject& button = UiButton(scene, "buy", locked, {{0.5f, 0}, {0, 70}, {230, 110}},
                                   theme::kGold, std::move(buy));
    UiPicture(scene, "coin", button, {{0, 0.5f}, {46, 0}, {60, 60}}, "icons/coin", theme::kInk);
    // The price is written once, from the value the menu holds while the page is being built; a
    // later change of that value does not reach this label.
    UiText(scene, "price", button, {{0.5f, 0.5f}, {28, 0}, {140, 76}}, 50, theme::kInk, true).text =
        std::to_string(price);
    locked.SetActive(false);  // the menu shows it over what is not owned
    return locked;
}

// `caption` is a reference to one of the menu's pointer fields, so the new label is stored in the
// menu directly. `landscape` replaces only the position; the row's size is the same in both
// layouts.
SceneObject& AddRow(Scene& scene, SceneObject& page, const std::string& name, Vec2 landscape,
                    float y, float height, TextLabel*& caption) {
    SceneObject& row = UiObject(scene, name, page, {{0.5f, 1}, {0, y}, {980, height}});
    UiLandscape(row, {{0.5f, 1}, landscape, {980, height}});
    UiBox(row, theme::kCard, 48);
    caption =
        &UiText(scene, "caption", row, {{0.5f, 1}, {0, -58}, {900, 80}}, 54, theme::kInk, true);
    return row;
}

void AddColorRow(Scene& scene, SceneObject& page, menuControl& menu, int side, float y,
                 float landscape_y) {
    // Side 1 selects the first player's fields and methods, and any other value the second
    // player's. The handlers copy this flag because it is a local variable.
    const bool first = side == 1;
    SceneObject& row =
        AddRow(scene, page, "player" + std::to_string(side), {-kLandscapeRowX, landscape_y}, y, 400,
               first ? menu.C_ColorP1 : menu.C_ColorP2);
    AddArrows(scene, row, 350, -40, [&menu, first](int step) {
        first ? menu.Player1ChangeColor(step) : menu.Player2ChangeColor(step);
    });
    SceneObject& swatch = UiObject(scene, "swatch", row, {{0.5f, 0.5f}, {0, -40}, {380, 240}});
    Image& paint = UiBox(swatch, theme::kWhite, 36);
    // The lock covers the swatch only. The swatch ends 190 from the middle and the arrows begin at
    // 350 - 60 = 290, so the player can still browse past a colour that is not owned.
    SceneObject& locked = AddLock(scene, swatch, menu.boardColorPrice, [&menu, first] {
        first ? menu.BuyColorP1() : menu.BuyColorP2();
    });
    (first ? menu.P1Color : menu.P2Color) = &paint;
    (first ? menu.P1ColorLocked : menu.P2ColorLocked) = &locked;
}

void AddBoardRow(Scene& scene, SceneObject& page, menuControl& menu) {
    SceneObject& row =
        AddRow(scene, page, "board", {kLandscapeRowX, -470}, -1330, 540, menu.C_BoardTitle);
    AddArrows(scene, row, 420, -30, [&menu](int step) { menu.ChangeBoard(step); });
    SceneObject& previews = UiObject(scene, "previews", row, {{0.5f, 0.5f}, {0, -30}, {720, 300}});
    // Pointers to the menu's four fields let the loop fill them by index, in order from left to
    // right.
    RawImage** slots[] = {&menu.BoardChar1, &menu.BoardChar2, &menu.BoardChar3, &menu.BoardChar4};
    for (int i = 0; i < 4; ++i) {
        // The frames are 168 wide at -270, -90, 90 and 270, so they are 12 apart and the outer
        // edges at 354 stay inside the 360 of the half row.
        const float x = -270.0f + 180.0f * static_cast<float>(i);
        SceneObject& frame = UiObject(scene, "preview" + std::to_string(i + 1), previews,
                                      {{0.5f, 0.5f}, {x, 0}, {168, 210}});
        UiBox(frame, theme::kInk, 18);
        *slots[i] = &UiObject(scene, "picture", frame, {{0.5f, 0.5f}, {0, 0}, {156, 198}})
                         .AddComponent<RawImage>();
    }
    // One lock lies over all four previews, since a board is bought as a whole.
    menu.BoardLocked =
        &AddLock(scene, previews, menu.charactersBoardPrice, [&menu] { menu.BuyBoard(); });
}

// Materials are appended board by board, four for each of the three boards, so an entry's index is
// board * 4 + position. Card 15 of board 2 is at 2 * 4 + 2 = 10. The list is not cleared first, so
// a second call would add another twelve.
void LoadPreviews(Scene& scene, menuControl& menu) {
    for (int board = 0; board < 3; ++board) {
        for (int card : kPreviewCards) {
            menu.charsMats.push_back(scene.engine().assets().LoadMaterial(
                "chars/" + BoardFolder(board) + "/Materials/" + std::to_string(card)));
        }
    }
}

void AddStart(Scene& scene, SceneObject& page, menuControl& menu) {
    SceneObject& start = UiButton(scene, "start", page, {{0.5f, 0}, {0, 160}, {780, 210}},
                                  theme::kGreen, [&menu] { menu.initGame(); });
    UiLandscape(start, {{0.5f, 0}, {kLandscapeRowX, 130}, {780, 210}});
    menu.C_StartGame =
        &UiText(scene, "label", start, {{0.5f, 0.5f}, {0, 0}, {720, 180}}, 84, theme::kWhite, true);
    // The menu gets the button component as well as the label, so it can act on the button itself
    // and not only on its caption.
    menu.startGameButton = start.GetComponent<Button>();
}

}  // namespace

void BuildSetupPanel(Scene& scene, SceneObject& canvas, menuControl& menu) {
    SceneObject& page = AddPage(scene, canvas);
    menu.panelConfig = &page;
    // The back arrow calls the same menu method that the players buttons use to open this page.
    UiIconButton(scene, "close", page, {{0, 1}, {100, -90}, {130, 130}}, theme::kSoft, "icons/back",
                 [&menu] { menu.ShowPanelConfig(); });
    AddColorRow(scene, page, menu, 1, -380, -400);
    AddColorRow(scene, page, menu, 2, -820, -820);
    AddBoardRow(scene, page, menu);
    LoadPreviews(scene, menu);
    AddStart(scene, page, menu);
}

}  // namespace fd::content
