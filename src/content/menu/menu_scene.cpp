#include "content/menu/menu_scene.h"

#include "content/common/scene_helpers.h"
#include "menu/menuControl.h"
#include "platform/render/camera.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text_label.h"
#include "texts/Diccionario.h"

namespace fd::content {
namespace {

SceneObject& AddLabel(Scene& scene, SceneObject& parent, const std::string& name,
                      const std::string& text, float y, float size) {
    SceneObject& object = scene.CreateObject(name, &parent);
    auto& rect = object.AddComponent<RectTransform>();
    rect.anchor_min = rect.anchor_max = {0.5f, y};
    rect.size_delta = {960, size * 2};
    auto& label = object.AddComponent<TextLabel>();
    label.text = text;
    label.font_size = size;
    return object;
}

}  // namespace

void BuildMenu(Scene& scene) {
    SceneObject& camera = scene.CreateObject("Main Camera");
    camera.set_tag("MainCamera");
    camera.AddComponent<Camera>().background = {0.13f, 0.16f, 0.24f, 1};

    SceneObject& controller = scene.CreateObject("menuControl");
    auto& menu = controller.AddComponent<menuControl>();

    SceneObject& canvas = scene.CreateObject("Canvas");
    canvas.AddComponent<Canvas>();
    canvas.AddComponent<RectTransform>().Stretch();
    AddLabel(scene, canvas, "title", "Facedown", 0.72f, 150).GetComponent<TextLabel>()->bold = true;

    SceneObject& start = scene.CreateObject("start", &canvas);
    auto& rect = start.AddComponent<RectTransform>();
    rect.anchor_min = rect.anchor_max = {0.5f, 0.4f};
    rect.size_delta = {620, 200};
    auto& image = start.AddComponent<Image>();
    image.color = {0.95f, 0.62f, 0.15f, 1};
    image.corner_radius = 40;
    start.AddComponent<Button>().on_click = [&menu] { menu.initGame(); };
    AddLabel(scene, start, "label", Diccionario::StartGameMenu(), 0.5f, 72);

    AddSoundObjects(scene);
}

}  // namespace fd::content
