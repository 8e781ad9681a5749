#include "content/room1/hint_panel_builder.h"

#include <string>
#include <vector>

#include "match_screen/ControlInterfaz.h"
#include "platform/engine.h"
#include "platform/log.h"
#include "platform/ui/button.h"
#include "platform/ui/fit_in_parent.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text_label.h"
#include "texts/Diccionario.h"

namespace fd::content {
namespace {

constexpr Color kInk{0.15f, 0.15f, 0.2f, 1};
constexpr Color kNeutral{0.75f, 0.75f, 0.78f, 1};
constexpr Color kTeal{0.14f, 0.64f, 0.62f, 1};
constexpr Color kRed{0.9f, 0.22f, 0.22f, 1};
constexpr Color kGreen{0.22f, 0.72f, 0.36f, 1};

// A display object's name and the swatch drawn when its icon is missing.
struct Display {
    std::string name;
    Color swatch;
};

std::vector<Display> ValueDisplays() {
    const Color brown{0.45f, 0.27f, 0.12f, 1};
    const Color black{0.1f, 0.1f, 0.1f, 1};
    return {{"pelomarron", brown},
            {"pelonegro", black},
            {"peloamarillo", {0.95f, 0.85f, 0.3f, 1}},
            {"pelonaranja", {0.9f, 0.45f, 0.1f, 1}},
            {"pelostylelargo", kNeutral},
            {"pelostylecorto", kNeutral},
            {"pelostylecalvo", kNeutral},
            {"ojosmarron", brown},
            {"ojosverde", {0.2f, 0.6f, 0.25f, 1}},
            {"ojosazul", {0.2f, 0.45f, 0.85f, 1}},
            {"skinblanco", {0.96f, 0.85f, 0.75f, 1}},
            {"skinnegro", {0.4f, 0.26f, 0.16f, 1}}};
}

const char* const kYesNoAttributes[] = {"gafas",  "pendientes", "barba",
                                        "bigote", "sombrero",   "accesoriopelo"};

SceneObject& Widget(Scene& scene, const std::string& name, SceneObject& parent, Vec2 position,
                    Vec2 size) {
    SceneObject& object = scene.CreateObject(name, &parent);
    auto& rect = object.AddComponent<RectTransform>();
    rect.anchored_position = position;
    rect.size_delta = size;
    return object;
}

// An image showing the icon "icons/" + `icon`, or the swatch when there is no such icon.
void Icon(Scene& scene, SceneObject& object, const std::string& icon, Color swatch,
          std::vector<std::string>& missing) {
    auto& image = object.AddComponent<Image>();
    AssetStore& assets = scene.engine().assets();
    const std::string path = "icons/" + icon;
    if (assets.Resolve(path, {".png", ".jpg"})) {
        image.sprite = assets.LoadTexture(path);
    } else {
        image.color = swatch;
        missing.push_back(path);
    }
}

// A round button in `colour` with the white icon "icons/" + `icon` on it: the icons are white,
// so on the light window they need a coloured disc to show.
void RoundButton(Scene& scene, SceneObject& object, const std::string& icon, Color colour,
                 std::vector<std::string>& missing) {
    auto& disc = object.AddComponent<Image>();
    disc.color = colour;
    disc.corner_radius = object.GetComponent<RectTransform>()->size_delta.y / 2;
    const Vec2 size = object.GetComponent<RectTransform>()->size_delta * 0.6f;
    SceneObject& picture = Widget(scene, "icon", object, {0, 0}, {size.y, size.y});
    Icon(scene, picture, icon, colour, missing);
}

TextLabel& Label(SceneObject& object, float font_size, Color color) {
    auto& label = object.AddComponent<TextLabel>();
    label.font_size = font_size;
    label.color = color;
    return label;
}

// Taps go to the match screen by operation name, so the panel works as soon as it offers them.
void OnTap(Scene& scene, SceneObject& object, std::string operation, nlohmann::json args) {
    object.AddComponent<Button>().on_click = [&scene, operation, args] {
        SceneObject* ui = scene.FindWithTag("UIController");
        if (auto* screen = ui ? ui->GetComponent<ControlInterfaz>() : nullptr) {
            screen->Call(operation, args);
        } else {
            Log("hint panel: no match screen for " + operation);
        }
    };
}

void AddOffer(Scene& scene, SceneObject& ventana, std::vector<std::string>& missing) {
    SceneObject& video = Widget(scene, "video", ventana, {0, 60}, {360, 360});
    RoundButton(scene, video, "video", kTeal, missing);
    OnTap(scene, video, "RequestRewardedVideo", 0);
    // Under "video" so it comes and goes with the offer.
    Label(Widget(scene, "title", video, {0, 320}, {820, 160}), 64, kInk).bold = true;

    SceneObject& cancel = Widget(scene, "cancel", ventana, {-210, -400}, {180, 180});
    RoundButton(scene, cancel, "cancel", kRed, missing);
    OnTap(scene, cancel, "ShowPanelRewarded", nullptr);
    SceneObject& confirm = Widget(scene, "confirm", ventana, {210, -400}, {180, 180});
    RoundButton(scene, confirm, "check", kGreen, missing);
    OnTap(scene, confirm, "RequestRewardedVideo", 0);
}

void AddHintFrame(Scene& scene, SceneObject& ventana, std::vector<std::string>& missing) {
    SceneObject& title = Widget(scene, "pistaTitle", ventana, {0, 400}, {820, 180});
    Label(title, 72, kInk).bold = true;
    title.SetActive(false);
    SceneObject& close = Widget(scene, "closeRewarded", ventana, {360, 460}, {120, 120});
    RoundButton(scene, close, "close", kRed, missing);
    OnTap(scene, close, "ShowPanelRewarded", nullptr);
    close.SetActive(false);
}

void AddYesNo(Scene& scene, SceneObject& ventana, std::vector<std::string>& missing) {
    for (const char* attribute : kYesNoAttributes) {
        SceneObject& object = Widget(scene, attribute, ventana, {0, 80}, {300, 300});
        // Without a picture of its own, the attribute shows the hint's bulb on a disc.
        if (scene.engine().assets().Resolve("icons/" + std::string(attribute), {".png", ".jpg"})) {
            Icon(scene, object, attribute, kNeutral, missing);
        } else {
            RoundButton(scene, object, "hint", kTeal, missing);
        }
        object.SetActive(false);
    }
    const std::pair<const char*, Color> badges[] = {{"si", {0.3f, 0.7f, 0.35f, 1}},
                                                    {"no", {0.85f, 0.3f, 0.3f, 1}}};
    for (const auto& [name, colour] : badges) {
        SceneObject& badge = Widget(scene, name, ventana, {0, -260}, {240, 240});
        Icon(scene, badge, name, colour, missing);
        // The word too, under the badge, for a player who does not read the icon.
        SceneObject& word = Widget(scene, "word", badge, {0, -185}, {360, 110});
        Label(word, 64, kInk).text =
            Diccionario::ObtenerTrueFalseTraducido(std::string(name) == "si" ? "true" : "false");
        badge.SetActive(false);
    }
}

void AddValues(Scene& scene, SceneObject& ventana, std::vector<std::string>& missing) {
    for (const Display& display : ValueDisplays()) {
        SceneObject& object = Widget(scene, display.name, ventana, {0, 40}, {380, 380});
        Icon(scene, object, display.name, display.swatch, missing);
        object.SetActive(false);
    }
}

}  // namespace

SceneObject& BuildHintPanel(Scene& scene, SceneObject& canvas) {
    SceneObject& panel = scene.CreateObject("panelRewarded", &canvas);
    panel.AddComponent<RectTransform>().Stretch();
    panel.AddComponent<Image>().color = {0, 0, 0, 0.6f};
    panel.SetActive(false);

    SceneObject& ventana = Widget(scene, "ventana", panel, {0, 0}, {900, 1140});
    auto& window = ventana.AddComponent<Image>();
    window.color = {0.97f, 0.97f, 0.95f, 1};
    window.corner_radius = 40;
    ventana.AddComponent<FitInParent>();

    std::vector<std::string> missing;
    AddOffer(scene, ventana, missing);
    AddHintFrame(scene, ventana, missing);
    AddYesNo(scene, ventana, missing);
    AddValues(scene, ventana, missing);
    if (!missing.empty()) {
        Log("hint panel: " + std::to_string(missing.size()) + " icons missing (first " +
            missing.front() + "); drawn as swatches");
    }
    return panel;
}

}  // namespace fd::content
