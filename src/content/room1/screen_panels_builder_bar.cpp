#include <functional>

#include "content/room1/screen_panels_builder_parts.h"
#include "match_screen/ControlInterfaz.h"
#include "platform/engine.h"
#include "platform/ui/raw_image.h"
#include "platform/ui/text_label.h"

namespace fd::content {
namespace {

constexpr float kButtonSize = 200;
constexpr float kSpacing = 255;
// Down the landscape column the buttons are smaller, so that the bar and the history and
// options openers above it fit the height.
constexpr float kColumnButtonSize = 150;
constexpr float kColumnSpacing = 220;

// A round button of the bar; its caption goes inside it so that both come and go together.
// The bar runs across the bottom upright and down the right column in landscape.
SceneObject& BarButton(Scene& scene, SceneObject& bar, const char* name, int slot, Color colour,
                       std::function<void()> action) {
    const float along = static_cast<float>(slot) - 1.5f;
    const Vec2 size{kButtonSize, kButtonSize};
    SceneObject& button = UiButton(scene, name, bar, {{0.5f, 0.5f}, {along * kSpacing, 22}, size},
                                   colour, std::move(action));
    UiLandscape(
        button,
        {{0.5f, 0.5f}, {0, 22 - along * kColumnSpacing}, {kColumnButtonSize, kColumnButtonSize}});
    return button;
}

void Icon(Scene& scene, SceneObject& button, const char* icon) {
    UiPicture(scene, "icon", button, {{0.5f, 0.5f}, {0, 8}, {116, 116}}, icon);
}

TextLabel& Caption(Scene& scene, SceneObject& button) {
    return UiText(scene, "caption", button, {{0.5f, 0}, {0, -40}, {250, 64}}, 40, theme::kWhite,
                  true);
}

// The card-panel button shows a small card rather than an icon.
void AddCardsButton(Scene& scene, SceneObject& bar, ControlInterfaz& screen) {
    SceneObject& button = BarButton(scene, bar, "zoomCards", 2, theme::kPurple, [&screen] {
        screen.ClickSound();
        screen.ChangeVisibilityPanelFichas();
    });
    auto& card =
        UiObject(scene, "card", button, {{0.5f, 0.5f}, {0, 8}, {96, 120}}).AddComponent<RawImage>();
    card.material = scene.engine().assets().LoadMaterial("chars/ask");
}

}  // namespace

void BuildButtonBar(Scene& scene, SceneObject& canvas, ControlInterfaz& screen) {
    SceneObject& bar = UiObject(scene, "panelJuego", canvas, {{0.5f, 0}, {0, 190}, {1040, 330}});
    UiLandscape(bar, {{1, 0.5f}, {-kLandscapeColumn / 2, -90}, {330, 4 * kColumnSpacing}});
    UiBox(bar, {0, 0, 0, 0.45f}, 70);
    SceneObject& ask = BarButton(scene, bar, "newQuestion", 0, theme::kOrange, [&screen] {
        screen.ClickSound();
        screen.ChangeVisibilityPanelPreguntas();
    });
    Icon(scene, ask, "icons/question");
    screen.C_ButtonAsk = &Caption(scene, ask);
    SceneObject& resolve = BarButton(scene, bar, "resolver", 1, theme::kRed, [&screen] {
        screen.ClickSound();
        screen.Resolver();
    });
    Icon(scene, resolve, "icons/check");
    screen.C_ButtonResolve = &Caption(scene, resolve);
    AddCardsButton(scene, bar, screen);
    SceneObject& help = BarButton(scene, bar, "help", 3, theme::kTeal, [&screen] {
        screen.ClickSound();
        screen.ShowPanelRewarded();
    });
    Icon(scene, help, "icons/hint");
    // The label's parent is the hint button: hiding it once the hint is used takes both.
    screen.C_Help = &Caption(scene, help);
    bar.SetActive(false);
    screen.panelJuego = &bar;
}

}  // namespace fd::content
