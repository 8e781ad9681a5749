/*
 * Builds the hint dialog with everything it can show already in one card. The offer starts
 * visible, while the hint's title, close button, badges and attribute pictures start inactive, so
 * showing a hint is a matter of switching objects on. The helpers add icon paths they cannot
 * resolve to one list, which `BuildHintPanel` reports in a single log line. The button callbacks
 * keep a reference to the match screen, which must outlive them.
 */
#include "content/room1/hint_panel_builder.h"

#include <functional>
#include <string>
#include <vector>

#include "content/common/widgets.h"
#include "match_screen/ControlInterfaz.h"
#include "platform/engine.h"
#include "platform/log.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text_label.h"
#include "texts/Diccionario.h"

namespace fd::content {
namespace {

// A display object's name and the swatch drawn when its icon is missing.
struct Display {
    // Names the object and, after "icons/", its picture, so changing it affects both.
    std::string name;
    Color swatch;
};

// The three "pelostyle" entries share one neutral swatch, so without their icons they look alike.
std::vector<Display> ValueDisplays() {
    return {{"pelomarron", theme::kSwatchBrown},     {"pelonegro", theme::kSwatchBlack},
            {"peloamarillo", theme::kSwatchBlonde},  {"pelonaranja", theme::kSwatchGinger},
            {"pelostylelargo", theme::kNeutral},     {"pelostylecorto", theme::kNeutral},
            {"pelostylecalvo", theme::kNeutral},     {"ojosmarron", theme::kSwatchBrown},
            {"ojosverde", theme::kSwatchGreen},      {"ojosazul", theme::kSwatchBlue},
            {"skinblanco", theme::kSwatchLightSkin}, {"skinnegro", theme::kSwatchDarkSkin}};
}

const char* const kYesNoAttributes[] = {"gafas",  "pendientes", "barba",
                                        "bigote", "sombrero",   "accesoriopelo"};

SceneObject& Widget(Scene& scene, const std::string& name, SceneObject& parent, Vec2 position,
                    Vec2 size) {
    return UiObject(scene, name, parent, {{0.5f, 0.5f}, position, size});
}

// An image showing the icon "icons/" + `icon`, or the swatch when there is no such icon.
void Icon(Scene& scene, SceneObject& object, const std::string& icon, Color swatch,
          std::vector<std::string>& missing) {
    auto& image = object.AddComponent<Image>();
    AssetStore& assets = scene.engine().assets();
    const std::string path = "icons/" + icon;
    // Resolving first decides between sprite and swatch, so no load is tried for a path that has
    // neither a .png nor a .jpg.
    if (assets.Resolve(path, {".png", ".jpg"})) {
        image.sprite = assets.LoadTexture(path);
    } else {
        image.color = swatch;
        // Paths are added once per use, not once per file: if the attributes have no pictures and
        // "icons/hint" is absent too, that one path is listed six times.
        missing.push_back(path);
    }
}

// A round button in `colour` with the white icon "icons/" + `icon` on it: the icons are white,
// so on the light window they need a coloured disc to show.
void RoundButton(Scene& scene, SceneObject& object, const std::string& icon, Color colour,
                 std::vector<std::string>& missing) {
    // The object must already carry a `RectTransform` with its final size. Half the height as
    // corner radius turns a square into a disc: 180 by 180 gets a radius of 90 and an icon 108
    // wide.
    const Vec2 extent = object.GetComponent<RectTransform>()->size_delta;
    UiBox(object, colour, extent.y / 2);
    const Vec2 size = extent * 0.6f;
    SceneObject& picture = Widget(scene, "icon", object, {0, 0}, {size.y, size.y});
    // The swatch is the disc's own colour, so a missing icon leaves a plain disc that can still be
    // tapped.
    Icon(scene, picture, icon, colour, missing);
}

void OnTap(SceneObject& object, std::function<void()> action) {
    object.AddComponent<Button>().on_click = std::move(action);
}

// The large disc and "confirm" send the same request, so a tap on either accepts the offer.
void AddOffer(Scene& scene, SceneObject& ventana, ControlInterfaz& screen,
              std::vector<std::string>& missing) {
    SceneObject& video = Widget(scene, "video", ventana, {0, 60}, {360, 360});
    RoundButton(scene, video, "video", theme::kTeal, missing);
    OnTap(video, [&screen] { screen.RequestRewardedVideo(0); });
    // Under "video" so it comes and goes with the offer.
    UiText(scene, "title", video, {{0.5f, 0.5f}, {0, 320}, {820, 160}}, 64, theme::kInk, true);

    SceneObject& cancel = Widget(scene, "cancel", ventana, {-210, -400}, {180, 180});
    RoundButton(scene, cancel, "cancel", theme::kRed, missing);
    OnTap(cancel, [&screen] { screen.ShowPanelRewarded(); });
    SceneObject& confirm = Widget(scene, "confirm", ventana, {210, -400}, {180, 180});
    RoundButton(scene, confirm, "check", theme::kGreen, missing);
    OnTap(confirm, [&screen] { screen.RequestRewardedVideo(0); });
}

// Both objects start inactive, so while the offer stands its "cancel" button is the way out.
void AddHintFrame(Scene& scene, SceneObject& ventana, ControlInterfaz& screen,
                  std::vector<std::string>& missing) {
    UiText(scene, "pistaTitle", ventana, {{0.5f, 0.5f}, {0, 400}, {820, 180}}, 72, theme::kInk,
           true)
        .object()
        .SetActive(false);
    // The card reaches 450 by 570 from its centre, so this button ends 30 short of the right edge
    // and 50 below the top.
    SceneObject& close = Widget(scene, "closeRewarded", ventana, {360, 460}, {120, 120});
    RoundButton(scene, close, "close", theme::kRed, missing);
    OnTap(close, [&screen] { screen.ShowPanelRewarded(); });
    close.SetActive(false);
}

void AddYesNo(Scene& scene, SceneObject& ventana, std::vector<std::string>& missing) {
    for (const char* attribute : kYesNoAttributes) {
        // The attribute pictures share one spot, so one has to be hidden before another is shown.
        SceneObject& object = Widget(scene, attribute, ventana, {0, 80}, {300, 300});
        // Without a picture of its own, the attribute shows the hint's bulb on a disc.
        if (scene.engine().assets().Resolve("icons/" + std::string(attribute), {".png", ".jpg"})) {
            Icon(scene, object, attribute, theme::kNeutral, missing);
        } else {
            // The attribute's own missing picture is not listed; `missing` only gains "icons/hint"
            // if the bulb is absent as well.
            RoundButton(scene, object, "hint", theme::kTeal, missing);
        }
        object.SetActive(false);
    }
    // Green and red serve as swatches too, so the answer can still be told when the icons are
    // missing.
    const std::pair<const char*, Color> badges[] = {{"si", {0.3f, 0.7f, 0.35f, 1}},
                                                    {"no", {0.85f, 0.3f, 0.3f, 1}}};
    for (const auto& [name, colour] : badges) {
        SceneObject& badge = Widget(scene, name, ventana, {0, -260}, {240, 240});
        Icon(scene, badge, name, colour, missing);
        // The word too, under the badge, for a player who does not read the icon.
        UiText(scene, "word", badge, {{0.5f, 0.5f}, {0, -185}, {360, 110}}, 64, theme::kInk).text =
            Diccionario::ObtenerTrueFalseTraducido(std::string(name) == "si" ? "true" : "false");
        // The word is a child of the badge and is hidden along with it.
        badge.SetActive(false);
    }
}

void AddValues(Scene& scene, SceneObject& ventana, std::vector<std::string>& missing) {
    for (const Display& display : ValueDisplays()) {
        // The twelve value pictures also lie on one spot, a little lower and larger than the
        // yes/no ones.
        SceneObject& object = Widget(scene, display.name, ventana, {0, 40}, {380, 380});
        Icon(scene, object, display.name, display.swatch, missing);
        object.SetActive(false);
    }
}

}  // namespace

SceneObject& BuildHintPanel(Scene& scene, SceneObject& canvas, ControlInterfaz& screen) {
    SceneObject& panel = UiModal(scene, "panelRewarded", canvas, "ventana", {900, 1140});
    SceneObject& ventana = *panel.FindChild("ventana");

    std::vector<std::string> missing;
    AddOffer(scene, ventana, screen, missing);
    AddHintFrame(scene, ventana, screen, missing);
    AddYesNo(scene, ventana, missing);
    AddValues(scene, ventana, missing);
    // `front()` needs a non-empty list. As the offer is built first, a missing icon of its buttons
    // is the one named in the log.
    if (!missing.empty()) {
        Log("hint panel: " + std::to_string(missing.size()) + " icons missing (first " +
            missing.front() + "); drawn as swatches");
    }
    return panel;
}

}  // namespace fd::content
