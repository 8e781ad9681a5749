/*
 * Builds the main screen of the menu and connects its buttons to the menu controller and the sound
 * and language options. The top bar and the bottom row hang on the canvas edges, while the title,
 * card fan and players buttons share a fitted column between them. Handlers only forward to the
 * controller or the options. Labels and objects that change later are stored in the controller's
 * fields, so the controller must exist before this code runs and must outlive the buttons.
 */
#include "content/menu/main_buttons_builder.h"

#include "content/common/widgets.h"
#include "menu/menuControl.h"
#include "menu/options.h"
#include "platform/engine.h"
#include "platform/ui/fitted_content.h"
#include "platform/ui/image.h"
#include "platform/ui/raw_image.h"
#include "platform/ui/text_label.h"

namespace fd::content {
namespace {

constexpr Vec2 kTopLeft{0, 1};
constexpr Vec2 kTopRight{1, 1};
constexpr Vec2 kBottom{0.5f, 0};
constexpr Vec2 kTop{0.5f, 1};
// The title, the fan and the players buttons stand in a column between the top bar and the
// bottom row, shrunk together on a short screen; in landscape the title and the fan go left
// and the buttons right.
constexpr UiInsets kColumnInsets{0, 420, 0, 220};
// The design size has to enclose what the column holds. In portrait the lowest item is
// "twoPlayer", centred at -1110 and 200 high, so it ends at -1210, inside 1300.
constexpr Vec2 kColumn{1080, 1300};
// In landscape the card fan reaches lowest: centred at -420 and 420 high, it ends at -630, inside
// 640. The halves sit at x = -450 and 450, so 900 units of width fall to each.
constexpr Vec2 kLandscapeColumn{1800, 640};

void AddCoinPill(Scene& scene, SceneObject& bar, menuControl& menu) {
    SceneObject& pill = UiObject(scene, "coins", bar, {kTopLeft, {250, -110}, {400, 124}});
    // The corner radius of 62 is half the height of 124, which makes the ends of the pill round.
    UiBox(pill, theme::kPill, 62);
    UiPicture(scene, "coin", pill, {{0, 0.5f}, {66, 0}, {92, 92}}, "icons/coin", theme::kGold);
    TextLabel& coins = UiText(scene, "userCoins", pill, {{0.5f, 0.5f}, {-4, 0}, {180, 100}}, 60,
                              theme::kWhite, true);
    // The balance has no text yet; the menu writes it through this pointer.
    menu.userCoins = &coins;
    UiIconButton(scene, "more", pill, {{1, 0.5f}, {-64, 0}, {100, 100}}, theme::kGreen,
                 "icons/video", [&menu] { menu.ShowPanelRewarded(); });
}

// A round switch whose "isOff" marker crosses it out while its sound is off.
SceneObject& AddSwitch(Scene& scene, SceneObject& bar, const std::string& name, float x,
                       const std::string& icon, std::function<void()> action) {
    SceneObject& button = UiIconButton(scene, name, bar, {kTopRight, {x, -110}, {132, 132}},
                                       theme::kSoft, icon, std::move(action));
    UiPicture(scene, "isOff", button, {{0.5f, 0.5f}, {0, 0}, {120, 120}}, "icons/close",
              theme::kRed)
        .object()
        .SetActive(false);
    return button;
}

// The switch handlers capture the parameters `menu` and `switches` by reference, so both objects
// must outlive the bar. The three buttons on the right are 132 wide and stand 150 apart (-392,
// -242, -92), which leaves 18 between them.
void AddTopBar(Scene& scene, SceneObject& canvas, menuControl& menu, options& switches) {
    SceneObject& bar = UiStretched(scene, "topBar", canvas);
    AddCoinPill(scene, bar, menu);
    // The markers only change when the captions are drawn again, so each switch redraws them.
    menu.buttonMusic = &AddSwitch(scene, bar, "buttonMusic", -392, "icons/music", [&] {
        switches.TurnOnOffMusic();
        menu.DrawControls();
    });
    menu.buttonSfx = &AddSwitch(scene, bar, "buttonSfx", -242, "icons/sfx", [&] {
        switches.TurnOnOffSfx();
        menu.DrawControls();
    });
    SceneObject& language =
        UiButton(scene, "buttonLanguage", bar, {kTopRight, {-92, -110}, {132, 132}}, theme::kSoft,
                 [&menu] { menu.ShowLanguagePanel(); });
    // No sprite is chosen here. The menu receives only the button, with the flag as its child
    // "flag".
    UiObject(scene, "flag", language, {{0.5f, 0.5f}, {0, 0}, {96, 64}}).AddComponent<Image>();
    menu.buttonLanguage = &language;
}

// Three cards fanned under the title; the middle one is the unknown character.
void AddCardFan(Scene& scene, SceneObject& column) {
    SceneObject& fan = UiObject(scene, "cardFan", column, {kTop, {0, -490}, {900, 420}});
    UiLandscape(fan, {kTop, {-450, -420}, {900, 420}});
    // The middle card is 270 wide but only 250 away from its neighbours, so the cards overlap by
    // about 20 before rotation. It comes last in the table and is therefore created after both
    // side cards.
    const struct {
        const char* name;
        const char* picture;
        float x, y, degrees;
    } cards[] = {{"left", "chars/default/Materials/3", -250, -20, 12},
                 {"right", "chars/default/Materials/10", 250, -20, -12},
                 {"middle", "chars/ask", 0, 10, 0}};
    for (const auto& card : cards) {
        SceneObject& frame =
            UiObject(scene, card.name, fan, {{0.5f, 0.5f}, {card.x, card.y}, {270, 336}});
        // The side cards turn by the same angle in opposite directions, so the fan stays
        // symmetrical.
        frame.transform().set_local_rotation(QuatFromEuler({0, 0, card.degrees}));
        UiBox(frame, theme::kCard, 24);
        auto& picture = UiObject(scene, "picture", frame, {{0.5f, 0.5f}, {0, 0}, {240, 300}})
                            .AddComponent<RawImage>();
        picture.material = scene.engine().assets().LoadMaterial(card.picture);
    }
}

void AddTitle(Scene& scene, SceneObject& column) {
    TextLabel& title =
        UiText(scene, "title", column, {kTop, {0, -120}, {1000, 220}}, 168, theme::kCard, true);
    title.text = "Facedown";
    // The second placement is the one for landscape: the title moves to the left half and narrows
    // from 1000 to 860 to fit there.
    UiLandscape(title.object(), {kTop, {-450, -110}, {860, 220}});
    AddCardFan(scene, column);
}

// A wide button with an icon on its left and a caption.
TextLabel& AddPlayersButton(Scene& scene, SceneObject& column, const std::string& name, float y,
                            float landscape_y, Color color, const std::string& icon,
                            std::function<void()> action) {
    // Both placements keep the size of 860 by 200. In landscape the button moves to x = 450, the
    // right half, and takes its own height `landscape_y`.
    SceneObject& button =
        UiButton(scene, name, column, {kTop, {0, y}, {860, 200}}, color, std::move(action));
    UiLandscape(button, {kTop, {450, landscape_y}, {860, 200}});
    UiPicture(scene, "icon", button, {{0, 0.5f}, {120, 0}, {130, 130}}, icon);
    // The caption is shifted 60 to the right of the centre to make room for the icon. It is
    // returned without text so that the caller can store it for the menu to fill.
    return UiText(scene, "label", button, {{0.5f, 0.5f}, {60, 0}, {600, 170}}, 72, theme::kWhite,
                  true);
}

void AddPlayersButtons(Scene& scene, SceneObject& column, menuControl& menu) {
    // The number of players is set before the set-up panel opens, so the panel already opens for
    // the chosen mode. The second button has the same two steps in the same order.
    menu.C_OnePlayer = &AddPlayersButton(scene, column, "onePlayer", -860, -190, theme::kOrange,
                                         "icons/players1", [&menu] {
                                             menu.SetGamePlayers(1);
                                             menu.ShowPanelConfig();
                                         });
    menu.C_TwoPlayer = &AddPlayersButton(scene, column, "twoPlayer", -1110, -440, theme::kTeal,
                                         "icons/players2", [&menu] {
                                             menu.SetGamePlayers(2);
                                             menu.ShowPanelConfig();
                                         });
}

SceneObject& AddColumn(Scene& scene, SceneObject& canvas) {
    SceneObject& column = UiArea(scene, "column", canvas, kColumnInsets);
    // Children are placed against the fixed design size, and the fitting scales them as one group;
    // their offsets therefore need no adjustment for the screen.
    auto& content = column.AddComponent<FittedContent>();
    content.size = kColumn;
    content.landscape_size = kLandscapeColumn;
    return column;
}

void AddGiftsButton(Scene& scene, SceneObject& row, menuControl& menu) {
    SceneObject& gifts = UiButton(scene, "gifts", row, {{0.5f, 0.5f}, {0, 0}, {230, 230}},
                                  theme::kPurple, [&menu] { menu.ShowPanelGifts(); });
    Image& icon =
        UiPicture(scene, "giftIcon", gifts, {{0.5f, 0.5f}, {0, 0}, {150, 150}}, "icons/chest");
    // The alert hangs on the icon and not on the button, because the menu keeps the icon object
    // and reaches the alert below it. It starts hidden.
    SceneObject& alert = UiObject(scene, "alert", icon.object(), {{1, 1}, {0, 0}, {70, 70}});
    UiBox(alert, theme::kRed, 35);
    UiText(scene, "mark", alert, {{0.5f, 0.5f}, {0, 0}, {70, 70}}, 52, theme::kWhite, true).text =
        "!";
    alert.SetActive(false);
    menu.giftIcon = &icon.object();
}

void AddBottomRow(Scene& scene, SceneObject& canvas, menuControl& menu) {
    // Centred 300 above the bottom edge and 240 high, the row reaches up to 300 + 120 = 420, which
    // is the bottom inset of the column. Change the two together, or the row and the column
    // overlap.
    SceneObject& row = UiObject(scene, "bottomRow", canvas, {kBottom, {0, 300}, {1080, 240}});
    AddGiftsButton(scene, row, menu);
    UiIconButton(scene, "service", row, {{0.5f, 0.5f}, {-330, 0}, {150, 150}}, theme::kSoft,
                 "icons/question", [&menu] { menu.KeBtn(); });
    UiIconButton(scene, "moreGames", row, {{0.5f, 0.5f}, {330, 0}, {150, 150}}, theme::kSoft,
                 "icons/star", [&menu] { menu.MoreBtn(); });
    // This button is a child of the canvas, not of the row, so it stays in the screen corner
    // however much wider than the row's 1080 units the screen is.
    UiIconButton(scene, "hide", canvas, {{0, 0}, {96, 96}, {110, 110}}, theme::kSoft, "icons/back",
                 [&menu] { menu.YinBtn(); });
}

}  // namespace

void BuildMainButtons(Scene& scene, SceneObject& canvas, menuControl& menu, options& switches) {
    AddTopBar(scene, canvas, menu, switches);
    SceneObject& column = AddColumn(scene, canvas);
    AddTitle(scene, column);
    AddPlayersButtons(scene, column, menu);
    AddBottomRow(scene, canvas, menu);
}

}  // namespace fd::content
