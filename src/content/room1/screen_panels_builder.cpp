/*
 * Puts the match screen together from one builder per group of panels and supplies two small
 * helpers, RoundButton and PanelCaption, which those builders share for a uniform look.
 * BuildScreenPanels loads the sounds, equips the cards for moving and then adds the panels from
 * back to front. Builders such as BuildCoinPanel leave a pointer to their panel in the screen
 * controller, so the panel must stay alive while the controller uses it.
 */
#include "content/room1/screen_panels_builder.h"

#include "content/room1/screen_panels_builder_parts.h"
#include "match_screen/ControlInterfaz.h"
#include "platform/engine.h"
#include "platform/ui/text_label.h"

namespace fd::content {
namespace {

void WireSounds(Scene& scene, ControlInterfaz& screen) {
    AssetStore& assets = scene.engine().assets();
    screen.SoundClick = assets.LoadClip("sounds/click");
    screen.SoundCoin = assets.LoadClip("sounds/coin");
    screen.SoundCorrect = assets.LoadClip("sounds/yes");
    screen.SoundIncorrect = assets.LoadClip("sounds/no");
    screen.SoundTouchCard = assets.LoadClip("sounds/card");
}

}  // namespace

SceneObject& RoundButton(Scene& scene, SceneObject& parent, const char* name, Vec2 offset,
                         Color colour, const char* icon, std::function<void()> action) {
    return UiIconButton(scene, name, parent, {{0.5f, 0}, offset, {200, 200}}, colour, icon,
                        std::move(action));
}

// The box height follows the font size: 60 gives 60 * 2.6 = 156.
TextLabel& PanelCaption(Scene& scene, const std::string& name, SceneObject& parent, float y,
                        float width, float font_size, bool bold) {
    return UiText(scene, name, parent, {{0.5f, 0.5f}, {0, y}, {width, font_size * 2.6f}}, font_size,
                  theme::kInk, bold);
}

void BuildScreenPanels(Scene& scene, SceneObject& canvas, ControlInterfaz& screen,
                       ControlPartida& controller) {
    WireSounds(scene, screen);
    AddCardMovers(controller);
    // Later panels are drawn over earlier ones: the bar under everything, the headers over
    // the card panel, the hand-over screen over the whole table half.
    BuildButtonBar(scene, canvas, screen);
    BuildCardPanel(scene, canvas, screen);
    BuildHeaders(scene, canvas, screen);
    BuildQuestionPanels(scene, canvas, screen);
    BuildConfirmPanel(scene, canvas, screen);
    BuildAnswerPanel(scene, canvas, screen);
    BuildCoinPanel(scene, canvas, screen);
    BuildHandOverPanel(scene, canvas, screen);
}

}  // namespace fd::content
