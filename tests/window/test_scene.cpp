/*
 * Builds a fixed scene whose plain colours tell a test what was drawn at a given pixel. The world
 * goes in first, a camera and its meshes, then a canvas with its widgets; small helpers create an
 * object, attach a component and hand back a reference for the caller to finish. Places and sizes
 * here must stay in step with TestSceneSpots, which names pixels inside these widgets.
 */
#include "test_scene.h"

#include "platform/render/camera.h"
#include "platform/render/mesh_renderer.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text_label.h"

namespace fd::testing {
namespace {

std::shared_ptr<Texture> Solid(const char* name, std::uint8_t r, std::uint8_t g, std::uint8_t b) {
    auto t = std::make_shared<Texture>();
    t->path = name;
    t->width = t->height = 4;
    // Sixteen opaque pixels of four bytes each, to match the 4x4 size.
    for (int i = 0; i < 16; ++i)
        t->rgba.insert(t->rgba.end(), {r, g, b, 255});
    return t;
}

MeshRenderer& Mesh(Scene& s, const char* name, MeshShape shape, Vec3 at, Vec3 scale, Color c) {
    SceneObject& o = s.CreateObject(name);
    o.transform().set_local_position(at);
    o.transform().set_local_scale(scale);
    auto& r = o.AddComponent<MeshRenderer>();
    r.shape = shape;
    r.material.color = c;
    return r;
}

void AddWorld(Scene& s) {
    SceneObject& camera = s.CreateObject("camera");
    camera.set_tag("MainCamera");
    camera.AddComponent<Camera>().background = TestSceneColours::kBackground;
    // From z = -4 the camera looks along +z, so x grows to the right and it sees the side of a
    // card that faces -z, its front.
    camera.transform().set_position({0, 0, -4});
    camera.transform().LookAt({0, 0, 0});
    Mesh(s, "red_box", MeshShape::Box, {-0.6f, 0.8f, 0}, {0.4f, 0.4f, 0.4f}, {1, 0, 0, 1});
    Mesh(s, "green_box", MeshShape::Box, {0.6f, 0.8f, 0}, {0.4f, 0.4f, 0.4f}, {0, 1, 0, 1});
    const auto blue = Solid("blue", 40, 80, 230);
    const auto yellow = Solid("yellow", 240, 220, 40);
    for (const char* name : {"front_card", "turned_card"}) {
        const bool turned = std::string(name) == "turned_card";
        auto& card = Mesh(s, name, MeshShape::Card, {turned ? 0.5f : -0.5f, -0.1f, 0},
                          {0.6f, 0.8f, 0.02f}, {1, 1, 1, 1});
        card.material.main_texture = blue;
        card.back_texture = yellow;
        // Half a turn about y points the back at the camera.
        if (turned)
            card.object().transform().set_local_rotation(QuatFromEuler({0, 180, 0}));
    }
    const auto pink = Solid("pink", 230, 120, 160);
    for (int i = 0; i < 48; ++i) {
        // Twelve columns by four rows: i = 13 is column 1, row 1, at (-0.765, -0.85). The columns
        // run from -0.935 to 0.935, centred on the camera.
        const Vec3 at{-0.935f + static_cast<float>(i % 12) * 0.17f,
                      -0.65f - static_cast<float>(i / 12) * 0.2f, 0};
        auto& card = Mesh(s, "row_card", MeshShape::Card, at, {0.15f, 0.2f, 0.01f}, {1, 1, 1, 1});
        card.material.main_texture = i % 2 ? blue : pink;
        card.back_texture = yellow;
    }
}

SceneObject& Widget(Scene& s, SceneObject& parent, const char* name, Vec2 anchor, Vec2 size) {
    SceneObject& o = s.CreateObject(name, &parent);
    auto& rect = o.AddComponent<RectTransform>();
    // Equal anchors pin the widget to one point, so size_delta is its whole size. Anchors count
    // from the bottom: the panel's 0.12 of 1170 pixels is 1030 from the top, as kPanel says.
    rect.anchor_min = rect.anchor_max = anchor;
    rect.size_delta = size;
    return o;
}

void AddInterface(Scene& s, std::function<void()> on_click) {
    SceneObject& canvas = s.CreateObject("Canvas");
    canvas.AddComponent<Canvas>();
    SceneObject& panel = Widget(s, canvas, "panel", {0.5f, 0.12f}, {900, 300});
    auto& panel_image = panel.AddComponent<Image>();
    panel_image.color = TestSceneColours::kPanel;
    panel_image.corner_radius = 60;
    SceneObject& label = s.CreateObject("label", &panel);
    label.AddComponent<RectTransform>().Stretch();
    auto& text = label.AddComponent<TextLabel>();
    text.text = "¿Quién empieza? 谁先手？";
    text.color = {0.05f, 0.05f, 0.05f, 1};
    text.font_size = 80;
    SceneObject& button = Widget(s, canvas, "button", {0.5f, 0.88f}, {500, 160});
    auto& button_image = button.AddComponent<Image>();
    button_image.color = TestSceneColours::kButton;
    button_image.corner_radius = 40;
    // The callback is moved along to the button, so whatever it refers to must live as long as the
    // button can be tapped.
    button.AddComponent<Button>().on_click = std::move(on_click);
    Widget(s, canvas, "faded", {0.12f, 0.76f}, {100, 100}).AddComponent<Image>().fade_alpha = 0.5f;
    SceneObject& group = Widget(s, canvas, "gone", {0.88f, 0.76f}, {100, 100});
    group.AddComponent<CanvasGroup>().alpha = 0;
    // The image itself is opaque, so magenta on the screen would mean the group's alpha did not
    // reach its child.
    s.CreateObject("magenta", &group).AddComponent<Image>().color = {1, 0, 1, 1};
}

}  // namespace

void BuildTestScene(Scene& scene, std::function<void()> on_click) {
    AddWorld(scene);
    AddInterface(scene, std::move(on_click));
}

}  // namespace fd::testing
