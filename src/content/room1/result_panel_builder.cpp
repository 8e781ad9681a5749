/*
 * Builds the full-screen result panel shown after a match and leaves it hidden. Confetti goes in
 * first, so that the title, badges, players, reward and buttons added later are drawn over it. The
 * win and lose logos share one spot, and the panel is built in the winning state, with the lose
 * logo inactive. Pieces that move in landscape get a second place through UiLandscape, and the
 * buttons report back to the match screen controller, which must outlive them.
 */
#include "content/room1/result_panel_builder.h"

#include <array>
#include <string>

#include "content/common/widgets.h"
#include "match_screen/ControlInterfaz.h"
#include "platform/ui/fitted_content.h"
#include "platform/ui/image.h"
#include "platform/ui/text_label.h"
#include "texts/Diccionario.h"

namespace fd::content {
namespace {

// Anchors are fractions of the parent with y growing upwards, so offsets from kTop are negative to
// go down and offsets from kBottom are positive to go up.
constexpr Vec2 kTop{0.5f, 1};
constexpr Vec2 kBottom{0.5f, 0};
// In landscape the two characters stand left and right of the badges, over the reward.
constexpr Vec2 kLandscapeContent{1920, 1180};  // a little taller than a screen, for margins

// The heights, from the top, between which the title stands clear of confetti.
constexpr Vec2 kTitleBand{-370, -90};

// Paper scraps over the top of the screen, scattered by a fixed rule so every win looks alike.
void AddConfetti(Scene& scene, SceneObject& panel) {
    SceneObject& confetti = UiStretched(scene, "confetti", panel);
    const std::array<Color, 5> colours = {theme::kOrange, theme::kTeal, theme::kGold, theme::kRed,
                                          theme::kPurple};
    // The remainders keep x within -520 to 519 and y within -959 to -80. For i = 1, x is 367 - 520
    // = -153 and y is -80 - 211 = -291, inside the title band, so that scrap is skipped; for i = 2
    // they are 214 and -502, and scrap2 is made. Skipped numbers leave gaps in the names.
    for (int i = 0; i < 30; ++i) {
        const float x = static_cast<float>((i * 367) % 1040) - 520;
        const float y = -80 - static_cast<float>((i * 211) % 880);
        // None falls across the title.
        if (y > kTitleBand.x && y < kTitleBand.y)
            continue;
        SceneObject& scrap =
            UiObject(scene, "scrap" + std::to_string(i), confetti, {kTop, {x, y}, {26, 44}});
        scrap.transform().set_local_rotation(QuatFromEuler({0, 0, static_cast<float>(i * 47)}));
        UiBox(scrap, colours[static_cast<std::size_t>(i) % colours.size()], 6);
    }
}

void AddBadges(Scene& scene, SceneObject& panel) {
    const struct {
        const char* name;
        float x, y, size;
    } stars[] = {{"star1", -240, -490, 170}, {"star2", 0, -450, 210}, {"star3", 240, -490, 170}};
    for (const auto& star : stars) {
        const Vec2 size{star.size, star.size};
        SceneObject& picture = UiPicture(scene, star.name, panel, {kTop, {star.x, star.y}, size},
                                         "icons/star", theme::kGold)
                                   .object();
        UiLandscape(picture, {kTop, {star.x, star.y + 200}, size});
    }
    SceneObject& win = UiObject(scene, "winLogo", panel, {kTop, {0, -740}, {250, 250}});
    UiLandscape(win, {kTop, {0, -495}, {250, 250}});
    UiBox(win, theme::kGold, 125);
    UiPicture(scene, "icon", win, {{0.5f, 0.5f}, {0, 0}, {160, 160}}, "icons/check");
    SceneObject& lose = UiObject(scene, "loseLogo", panel, {kTop, {0, -740}, {250, 250}});
    UiLandscape(lose, {kTop, {0, -495}, {250, 250}});
    UiBox(lose, theme::kRed, 125);
    UiPicture(scene, "icon", lose, {{0.5f, 0.5f}, {0, 0}, {150, 150}}, "icons/close");
    // It has the same place and size as winLogo, so only one of the two should be active at a
    // time.
    lose.SetActive(false);
}

// One side's revealed character under its caption "title".
void AddPlayer(Scene& scene, SceneObject& panel, const std::string& name, float x) {
    SceneObject& player = UiObject(scene, name, panel, {kTop, {x, -1210}, {420, 560}});
    // Landscape spreads the pair apart and centres them vertically: an x of -250 becomes -650, and
    // 250 becomes 650.
    UiLandscape(player, {kCentre, {x * 2.6f, 0}, {420, 560}});
    UiText(scene, "title", player, {kTop, {0, -40}, {420, 80}}, 52, theme::kCard, true);
    UiPortrait(scene, "card", player, {{0.5f, 0.5f}, {0, -40}, {330, 410}});
}

void AddReward(Scene& scene, SceneObject& panel, ControlInterfaz& screen) {
    SceneObject& reward = UiObject(scene, "rewardPanel", panel, {kBottom, {0, 660}, {840, 240}});
    UiLandscape(reward, {kBottom, {0, 320}, {840, 240}});
    UiBox(reward, theme::kPill, 60);
    UiPicture(scene, "coin", reward, {{0, 0.5f}, {110, 0}, {130, 130}}, "icons/coin", theme::kGold);
    UiText(scene, "qty", reward, {{0.5f, 0.5f}, {-90, 0}, {280, 160}}, 100, theme::kGold, true);
    SceneObject& twice = UiButton(scene, "panelDouble", reward, {{1, 0.5f}, {-175, 0}, {300, 180}},
                                  theme::kGreen, [&screen] { screen.RequestRewardedVideo(1); });
    UiPicture(scene, "icon", twice, {{0, 0.5f}, {85, 0}, {100, 100}}, "icons/video");
    UiText(scene, "label", twice, {{0.5f, 0.5f}, {50, 0}, {160, 120}}, 72, theme::kWhite, true)
        .text = "x2";
}

}  // namespace

SceneObject& BuildResultPanel(Scene& scene, SceneObject& canvas, ControlInterfaz& screen) {
    SceneObject& panel = UiStretched(scene, "panelGameResult", canvas);
    UiBox(panel, theme::kBackdrop, 0);
    auto& content = panel.AddComponent<FittedContent>();
    // Just the landscape size is set here; the upright one keeps the component's default.
    content.landscape_size = kLandscapeContent;
    AddConfetti(scene, panel);
    SceneObject& title =
        UiText(scene, "title", panel, {kTop, {0, -230}, {1000, 200}}, 96, theme::kGold, true)
            .object();
    UiLandscape(title, {kTop, {0, -80}, {1000, 160}});
    AddBadges(scene, panel);
    AddPlayer(scene, panel, "player1", -250);
    AddPlayer(scene, panel, "player2", 250);
    // The lookup goes by name and is dereferenced at once, so player1 and its title must already
    // exist under these names. The caption of player2 gets no text here.
    panel.FindPath("player1/title")->GetComponent<TextLabel>()->text =
        Diccionario::GetPlayerTitle(1);
    AddReward(scene, panel, screen);
    UiCaptionButton(scene, "exit", panel, {kBottom, {-250, 300}, {440, 180}}, theme::kTeal,
                    "icons/back", [&screen] { screen.ReturnToMenu(); });
    UiCaptionButton(scene, "repeat", panel, {kBottom, {250, 300}, {440, 180}}, theme::kOrange,
                    "icons/star", [&screen] { screen.ReloadCurrentScene(); });
    // UiCaptionButton hands back the caption rather than the button, so the two buttons are found
    // again by name to get their landscape places.
    UiLandscape(*panel.FindChild("exit"), {kBottom, {-250, 105}, {440, 180}});
    UiLandscape(*panel.FindChild("repeat"), {kBottom, {250, 105}, {440, 180}});
    panel.SetActive(false);
    return panel;
}

}  // namespace fd::content
