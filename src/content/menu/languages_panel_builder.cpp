/*
 * Builds the language chooser as a grid of flag buttons in a modal card. A flag hands its code to
 * the options object and then has the menu redraw the flags; the caption and the panel are stored
 * in the menu's fields.
 */
#include "content/menu/languages_panel_builder.h"

#include <string>

#include "content/common/widgets.h"
#include "menu/menuControl.h"
#include "menu/options.h"
#include "platform/engine.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text_label.h"

namespace fd::content {
namespace {

constexpr const char* kCodes[] = {"EN", "ES", "FR", "DE", "IT", "PT"};

// The code serves as object name, texture name and stored value alike. The handler keeps its own
// copy, because the string passed in is a temporary of the caller's loop.
void AddFlag(Scene& scene, SceneObject& card, const std::string& code, int slot, menuControl& menu,
             options& switches) {
    // Two columns, filled row by row through integer division: slot 3 ("DE") gets x = 190 and y =
    // 250 - 270 * 1 = -20.
    const float x = slot % 2 == 0 ? -190.0f : 190.0f;
    const float y = 250.0f - 270.0f * static_cast<float>(slot / 2);
    SceneObject& flag = UiObject(scene, code, card, {{0.5f, 0.5f}, {x, y}, {300, 200}});
    auto& image = flag.AddComponent<Image>();
    image.sprite = scene.engine().assets().LoadTexture("flags/" + code);
    flag.AddComponent<Button>().on_click = [&menu, &switches, code] {
        switches.ChangeLanguage(code);
        menu.RefreshLanguageFlags();
    };
}

}  // namespace

void BuildLanguagesPanel(Scene& scene, SceneObject& canvas, menuControl& menu, options& switches) {
    SceneObject& panel = UiModal(scene, "panelLanguages", canvas, "Panel", {900, 1240});
    SceneObject& card = *panel.FindChild("Panel");
    menu.C_ChangeLanguage =
        &UiText(scene, "caption", card, {{0.5f, 1}, {0, -100}, {800, 110}}, 64, theme::kInk, true);
    int slot = 0;
    for (const char* code : kCodes)
        AddFlag(scene, card, code, slot++, menu, switches);
    UiIconButton(scene, "ok", card, {{0.5f, 0}, {0, 120}, {150, 150}}, theme::kGreen, "icons/check",
                 [&menu] { menu.ShowLanguagePanel(); });
    menu.panelLanguages = &panel;
}

}  // namespace fd::content
