/*
 * Lays out two modal pages for the desktop host: the rules of the game and a carousel of other
 * games. Both start from UiModal, fetch its card by name and share one helper for the close button
 * and the title. The labels get no wording here; the code that opens a page finds them by path, so
 * renaming an object here breaks that lookup.
 */
#include "content/menu/host_pages_builder.h"

#include "content/common/widgets.h"
#include "content/menu/carousel_builder.h"
#include "platform/ui/image.h"
#include "platform/ui/text_label.h"

namespace fd::content {
namespace {

// The handler captures the panel by reference; the panel is an ancestor of the button, so it
// exists as long as the button can be pressed.
void AddCloseAndTitle(Scene& scene, SceneObject& panel, SceneObject& card) {
    UiIconButton(scene, "close", card, {{1, 1}, {-80, -80}, {110, 110}}, theme::kRed, "icons/close",
                 [&panel] { panel.SetActive(false); });
    UiText(scene, "title", card, {{0.5f, 1}, {0, -150}, {760, 140}}, 80, theme::kInk, true);
}

// One rule: a picture on the left, its line on the right.
void AddRule(Scene& scene, SceneObject& card, const char* name, float y, const char* picture,
             Color tint, Vec2 size = {180, 180}) {
    SceneObject& row = UiObject(scene, name, card, {{0.5f, 1}, {0, y}, {880, 240}});
    UiPicture(scene, "picture", row, {{0, 0.5f}, {110, 0}, size}, picture, tint);
    TextLabel& text =
        UiText(scene, "text", row, {{0, 0.5f}, {560, 0}, {620, 230}}, 50, theme::kInk);
    text.align = TextAlign::Left;
}

}  // namespace

void BuildHowToPlayPanel(Scene& scene, SceneObject& canvas) {
    SceneObject& panel = UiModal(scene, "panelHowToPlay", canvas, "card", {980, 1420});
    SceneObject& card = *panel.FindChild("card");
    AddCloseAndTitle(scene, panel, card);
    // A face-down card, a question, a lowered card, the winner's star.
    constexpr Vec2 kCard{150, 188};  // a card's proportions
    // Rows are 240 high and stand 260 apart (-390, -650, -910, -1170), which leaves 20 between
    // neighbours.
    AddRule(scene, card, "pick", -390, "chars/ask", theme::kWhite, kCard);
    AddRule(scene, card, "ask", -650, "icons/question", theme::kTeal);
    AddRule(scene, card, "lower", -910, "chars/default/Materials/3", {0.55f, 0.55f, 0.6f, 1},
            kCard);
    AddRule(scene, card, "name", -1170, "icons/star", theme::kGold);
}

void BuildMoreGamesPanel(Scene& scene, SceneObject& canvas) {
    SceneObject& panel = UiModal(scene, "panelMoreGames", canvas, "card", {900, 1000});
    SceneObject& card = *panel.FindChild("card");
    AddCloseAndTitle(scene, panel, card);
    BuildCarousel(scene, card, {{0.5f, 0.5f}, {0, -70}, {640, 720}});
}

}  // namespace fd::content
