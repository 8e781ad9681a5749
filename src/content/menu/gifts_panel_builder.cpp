/*
 * Builds the gifts panel: a chest, a prize wheel, a row of progress marks and a prize detail card.
 * One `giftsController` is added first, and each helper then creates its widgets and stores
 * pointers to them in that controller, while the buttons call its methods. The wheel's tables are
 * parallel lists filled in segment order, so a segment's place on screen, its draws and its
 * picture share one index. Build order also sets what is drawn on top, ending with the detail
 * card.
 */
#include "content/menu/gifts_panel_builder.h"

#include <array>
#include <cmath>
#include <string>

#include "content/common/widgets.h"
#include "effects/blink.h"
#include "effects/rotateAllAxis.h"
#include "effects/scaleZoom.h"
#include "menu/giftsController.h"
#include "menu/menuControl.h"
#include "platform/engine.h"
#include "platform/ui/button.h"
#include "platform/ui/fit_in_parent.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text_label.h"

namespace fd::content {
namespace {

// What each roulette segment shows and the draws (1 to 100) that land on it. The prize of an
// index is fixed by the controller; the chances are this scene's choice.
struct Segment {
    const char* icon;  // null: a colour swatch
    const char* amount;
    // Both ends belong to the range.
    int chance_from;
    int chance_to;
};
// The ranges cover 1 to 100 without gaps or overlaps, and an edit must keep it so. A draw of 50
// lands on index 2, the chest, which holds 8 of the 100 draws; the two 5-coin segments hold 44
// together, the two swatches 12. Reordering rows changes which controller prize each one stands
// for.
constexpr std::array<Segment, 8> kSegments = {{
    {"icons/coin", "5", 1, 22},
    {"icons/coin", "5", 23, 44},
    {"icons/chest", "", 45, 52},
    {"icons/coin", "30", 53, 57},
    {nullptr, "", 58, 63},
    {nullptr, "", 64, 69},
    {"icons/coin", "15", 70, 82},
    {"icons/coin", "10", 83, 100},
}};
constexpr int kProgressMarks = 5;

// Shared by the segments, the wheel and the hint to keep them concentric. This works because the
// segments' parent fills the window, so the same fractions mean the same point.
constexpr Vec2 kWheelAnchor{0.5f, 0.4f};
constexpr float kSegmentRing = 320;
constexpr float kSegmentSize = 150;
constexpr float kPi = 3.14159265f;

// The colour prize's picture: plain white, so the prize panel's tint is the colour won.
std::shared_ptr<Texture> WhiteSwatch() {
    // A single opaque RGBA pixel built in memory, so no asset file is needed.
    auto texture = std::make_shared<Texture>();
    texture->path = "swatch";
    texture->width = texture->height = 1;
    texture->rgba = {255, 255, 255, 255};
    return texture;
}

// Closing goes through the menu, which also asks for its interstitial; without a menu the
// panel simply hides.
void ClosePanel(Scene& scene, SceneObject& panel) {
    // The menu is looked up at each close rather than held, so the panel also works in a scene
    // that has none.
    SceneObject* object = scene.Find("menuControl");
    if (auto* menu = object ? object->GetComponent<menuControl>() : nullptr) {
        menu->ShowPanelGifts();
        return;
    }
    panel.SetActive(false);
}

void AddChest(Scene& scene, SceneObject& window, giftsController& gifts) {
    // Made before the chest so that it glows behind it; a radius of half the size makes it a disc.
    Image& radial =
        UiBox(UiObject(scene, "chestRadial", window, {{0.5f, 0.84f}, {0, 0}, {440, 440}}),
              {1, 0.8f, 0.22f, 0.45f}, 220);
    radial.object().AddComponent<scaleZoom>().duration = 1200;
    gifts.chestRadial = &radial;

    Image& chest = UiPicture(scene, "chest", window, {{0.5f, 0.84f}, {0, 0}, {300, 300}},
                             "icons/chest", theme::kOrange);
    auto& button = chest.object().AddComponent<Button>();
    button.on_click = [&gifts] { gifts.LootChest(); };
    gifts.chest = &button;
    gifts.ChestLoot = scene.engine().assets().LoadTexture("icons/chest");

    gifts.chestCountdown = &UiText(scene, "chestCountdown", window,
                                   {{0.5f, 0.72f}, {0, 0}, {900, 90}}, 56, theme::kInk, true);
}

// Index 0 is at the top and the rest follow clockwise in steps of 45 degrees: index 2 sits at
// (320, 0), directly right. Neighbouring centres are about 245 apart, so even the glows, 200 wide,
// do not touch.
Vec2 SegmentOffset(std::size_t index) {
    const float angle = static_cast<float>(index) * 2 * kPi / kSegments.size();
    return {kSegmentRing * std::sin(angle), kSegmentRing * std::cos(angle)};
}

// Must be called in ascending index order, because the lists are appended to and the position in
// them is the segment's index.
void AddSegment(Scene& scene, SceneObject& ring, std::size_t index, giftsController& gifts,
                const std::shared_ptr<Texture>& swatch) {
    const Segment& segment = kSegments[index];
    SceneObject& slot =
        UiObject(scene, "segment" + std::to_string(index), ring,
                 {kWheelAnchor, SegmentOffset(index), {kSegmentSize, kSegmentSize}});
    // The pointer is made first so that it glows behind the prize.
    SceneObject& arrow = UiObject(scene, "arrow", slot, {{0.5f, 0.5f}, {0, 0}, {200, 200}});
    UiBox(arrow, theme::kGold, 100);
    arrow.SetActive(false);
    UiBox(UiObject(scene, "disc", slot, {{0.5f, 0.5f}, {0, 0}, {kSegmentSize, kSegmentSize}}),
          theme::kCard, kSegmentSize / 2);

    // Starts as the swatch and is replaced when the segment has an icon, so each segment adds
    // exactly one picture and the lists stay equally long.
    std::shared_ptr<Texture> picture = swatch;
    if (segment.icon) {
        Image& icon = UiPicture(scene, "prize", slot, {{0.5f, 0.58f}, {0, 0}, {80, 80}},
                                segment.icon, theme::kOrange);
        picture = icon.sprite;
    } else {
        UiBox(UiObject(scene, "prize", slot, {{0.5f, 0.5f}, {0, 0}, {90, 90}}), theme::kPurple, 45);
    }
    UiText(scene, "amount", slot, {{0.5f, 0.2f}, {0, 0}, {140, 50}}, 40, theme::kInk, true).text =
        segment.amount;

    gifts.rouletteArrows.push_back(&arrow);
    gifts.rouletteArrowsChanceFrom.push_back(segment.chance_from);
    gifts.rouletteArrowsChanceTo.push_back(segment.chance_to);
    gifts.rouletteLoots.push_back(picture);
}

void AddWheel(Scene& scene, SceneObject& window, giftsController& gifts) {
    // Made before the wheel, so the wheel is drawn over the segments where they meet.
    SceneObject& ring = UiStretched(scene, "segments", window);
    // One texture serves all the colour segments.
    const auto swatch = WhiteSwatch();
    for (std::size_t i = 0; i < kSegments.size(); ++i)
        AddSegment(scene, ring, i, gifts, swatch);

    Image& wheel = UiPicture(scene, "roulette", window, {kWheelAnchor, {0, 0}, {380, 380}},
                             "icons/roulette", theme::kPurple);
    auto& spin = wheel.object().AddComponent<rotateAllAxis>();
    spin.ZspeedMin = 120;
    spin.ZspeedMax = 240;
    // The wheel stands still until the spin is enabled; the speeds are set in advance.
    spin.enabled = false;
    auto& button = wheel.object().AddComponent<Button>();
    button.on_click = [&gifts] { gifts.StartOrStopRoulette(); };
    gifts.roulette = &button;

    Image& hint = UiPicture(scene, "tapToStopRoulette", window, {kWheelAnchor, {0, 0}, {130, 130}},
                            "icons/star", theme::kGold);
    hint.object().AddComponent<blink>();
    hint.takes_touches = false;  // the tap that stops the wheel lands on the wheel under it
    // Hidden at first; the controller gets the whole object, so it can switch picture and blinking
    // together.
    hint.object().SetActive(false);
    gifts.tapToStopRoulette = &hint.object();
}

void AddProgress(Scene& scene, SceneObject& window, giftsController& gifts) {
    gifts.rouletteLabel = &UiText(scene, "rouletteLabel", window,
                                  {{0.5f, 0.165f}, {0, 0}, {900, 80}}, 52, theme::kInk, true);
    SceneObject& row = UiObject(scene, "gamesDone", window, {{0.5f, 0.08f}, {0, 0}, {760, 120}});
    for (int i = 0; i < kProgressMarks; ++i) {
        // Centres the row on its middle mark: with five marks x runs -300, -150, 0, 150, 300,
        // leaving gaps of 40. An even count would sit off centre.
        const float x = 150.0f * static_cast<float>(i - kProgressMarks / 2);
        SceneObject& mark =
            UiObject(scene, "mark" + std::to_string(i), row, {{0.5f, 0.5f}, {x, 0}, {110, 110}});
        UiBox(mark, theme::kPill, 55);
        SceneObject& done = UiObject(scene, "done", mark, {{0.5f, 0.5f}, {0, 0}, {110, 110}});
        UiBox(done, theme::kGreen, 55);
        UiPicture(scene, "check", done, {{0.5f, 0.5f}, {0, 0}, {70, 70}}, "icons/check");
        done.SetActive(false);
        // The list holds the mark, not its hidden "done" child, so the green check has to be
        // reached through the mark.
        gifts.gamesDone.push_back(&mark);
    }
}

void AddLootDetail(Scene& scene, SceneObject& panel, giftsController& gifts) {
    // Hangs under the whole panel rather than the window, so its dimming covers the window and the
    // card is not scaled along with it.
    SceneObject& detail = UiModal(scene, "panelLootDetail", panel, "card", {800, 900});
    SceneObject& card = *detail.FindChild("card");
    // The prize pictures are white: a dark disc behind them keeps them off the cream card.
    SceneObject& disc =
        UiObject(scene, "rewardDetailDisc", card, {{0.5f, 0.62f}, {0, 0}, {430, 430}});
    UiBox(disc, theme::kInk, 215);
    gifts.rewardDetailImg = &UiPicture(scene, "rewardDetailImg", card,
                                       {{0.5f, 0.62f}, {0, 0}, {360, 360}}, "icons/chest");
    gifts.lootDetailDesc = &UiText(scene, "lootDetailDesc", card,
                                   {{0.5f, 0.3f}, {0, 0}, {700, 140}}, 96, theme::kInk, true);
    UiIconButton(scene, "close", card, {{0.5f, 0.1f}, {0, 0}, {140, 140}}, theme::kGreen,
                 "icons/check", [&gifts] { gifts.HideLootDetail(); });
    gifts.panelLootDetail = &detail;
}

}  // namespace

void BuildGiftsPanel(Scene& scene, SceneObject& panelGifts) {
    // A panel that brings its own rectangle or image keeps it; only what is absent is added.
    if (!panelGifts.GetComponent<RectTransform>())
        panelGifts.AddComponent<RectTransform>().Stretch();
    if (!panelGifts.GetComponent<Image>())
        UiBox(panelGifts, theme::kDim, 0);
    // Has to exist before the helpers below, which fill in its fields.
    auto& gifts = panelGifts.AddComponent<giftsController>();
    AssetStore& assets = scene.engine().assets();
    gifts.soundRouletteTick = assets.LoadClip("sounds/roulette_tick");
    gifts.soundRouletteFinish = assets.LoadClip("sounds/roulette_stop");
    gifts.soundChestOpen = assets.LoadClip("sounds/chest");

    SceneObject& window =
        UiObject(scene, "window", panelGifts, {{0.5f, 0.5f}, {0, 0}, {1000, 2000}});
    UiBox(window, theme::kCard, 60);
    window.AddComponent<FitInParent>();
    AddChest(scene, window, gifts);
    AddWheel(scene, window, gifts);
    AddProgress(scene, window, gifts);
    // Big enough for a finger when a landscape screen shrinks the tall window by half.
    UiIconButton(scene, "close", window, {{1, 1}, {-95, -95}, {150, 150}}, theme::kRed,
                 "icons/close", [&scene, &panelGifts] { ClosePanel(scene, panelGifts); });
    // Built last so that it lies over the window, including the close button.
    AddLootDetail(scene, panelGifts, gifts);
}

}  // namespace fd::content
