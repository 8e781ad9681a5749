/*
 * Builds widgets as scene objects with a rectangle component and, where needed, an image, label or
 * button on top. The larger helpers are stacked from the smaller ones: a caption button is a
 * button, which is a box on a placed object, with a picture and a text as children. Nothing is
 * kept between calls; the scene holds what is made, and callers get references to finish the
 * setup, such as a label's text. Creation order matters, since later children are drawn over
 * earlier ones.
 */
#include "content/common/widgets.h"

#include <algorithm>

#include "platform/engine.h"
#include "platform/ui/button.h"
#include "platform/ui/fit_in_parent.h"
#include "platform/ui/image.h"
#include "platform/ui/landscape_rect.h"
#include "platform/ui/raw_image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text_label.h"

namespace fd::content {

// Both anchors are the same point, so `size_delta` is the widget's actual size rather than a
// difference from its parent. The pivot keeps its default.
SceneObject& UiObject(Scene& scene, const std::string& name, SceneObject& parent, UiPlace place) {
    SceneObject& object = scene.CreateObject(name, &parent);
    auto& rect = object.AddComponent<RectTransform>();
    rect.anchor_min = rect.anchor_max = place.anchor;
    rect.anchored_position = place.offset;
    rect.size_delta = place.size;
    return object;
}

SceneObject& UiStretched(Scene& scene, const std::string& name, SceneObject& parent) {
    SceneObject& object = scene.CreateObject(name, &parent);
    object.AddComponent<RectTransform>().Stretch();
    return object;
}

namespace {

// A template because the normal and the landscape rectangle are separate types with the same
// fields. The anchors span the parent, so the size is a negative difference and the position
// shifts the centre by half the imbalance. Example: left 100 and right 20 in a parent 1000 wide
// give a size of -120 and a shift of 40, so the widget is 880 wide and runs from 100 to 980.
template <typename Rect>
void SetInsets(Rect& rect, UiInsets insets) {
    rect.anchor_min = {0, 0};
    rect.anchor_max = {1, 1};
    // The shift above is worked out for the centre, so it holds only with a centred pivot.
    rect.pivot = {0.5f, 0.5f};
    rect.size_delta = {-(insets.left + insets.right), -(insets.bottom + insets.top)};
    rect.anchored_position = {(insets.left - insets.right) / 2, (insets.bottom - insets.top) / 2};
}

}  // namespace

SceneObject& UiArea(Scene& scene, const std::string& name, SceneObject& parent, UiInsets insets) {
    SceneObject& object = scene.CreateObject(name, &parent);
    SetInsets(object.AddComponent<RectTransform>(), insets);
    return object;
}

SceneObject& UiFittedBox(Scene& scene, const std::string& name, SceneObject& parent, Vec2 size) {
    SceneObject& box = UiObject(scene, name, parent, {{0.5f, 0.5f}, {0, 0}, size});
    // Without a margin the box may use the parent's full extent before it shrinks.
    box.AddComponent<FitInParent>().margin = 0;
    return box;
}

// Adds a second rectangle beside the one from `UiObject`, which is left unchanged with its own
// placement.
void UiLandscape(SceneObject& object, UiPlace place) {
    auto& rect = object.AddComponent<LandscapeRect>();
    rect.anchor_min = rect.anchor_max = place.anchor;
    rect.anchored_position = place.offset;
    rect.size_delta = place.size;
}

void UiLandscapeInsets(SceneObject& object, UiInsets insets) {
    SetInsets(object.AddComponent<LandscapeRect>(), insets);
}

Image& UiBox(SceneObject& object, Color color, float corner_radius) {
    auto& image = object.AddComponent<Image>();
    image.color = color;
    image.corner_radius = corner_radius;
    return image;
}

namespace {

constexpr float kLightText = 0.5f;
constexpr Color kTextRim{0.1f, 0.1f, 0.14f, 1};
// The rim is a twentieth of the font size but at least 2: size 72 gets 3.6, while size 40 and
// below get 2.
constexpr float kThinnestRim = 2;
constexpr float kRimPerSize = 0.05f;

}  // namespace

TextLabel& UiText(Scene& scene, const std::string& name, SceneObject& parent, UiPlace place,
                  float font_size, Color color, bool bold) {
    // The text itself is left for the caller to set. The brightness test below weighs green most:
    // white scores 1 and gets a rim, while `theme::kInk` scores about 0.17 and gets none.
    auto& label = UiObject(scene, name, parent, place).AddComponent<TextLabel>();
    label.font_size = font_size;
    label.color = color;
    label.bold = bold;
    // Light text sits on coloured buttons and bright pictures: a dark rim keeps it readable.
    if (0.2126f * color.r + 0.7152f * color.g + 0.0722f * color.b > kLightText) {
        label.outline = kTextRim;
        label.outline_width = std::max(kThinnestRim, font_size * kRimPerSize);
    }
    return label;
}

Image& UiPicture(Scene& scene, const std::string& name, SceneObject& parent, UiPlace place,
                 const std::string& texture, Color tint) {
    auto& image = UiObject(scene, name, parent, place).AddComponent<Image>();
    image.sprite = scene.engine().assets().LoadTexture(texture);
    image.color = tint;
    return image;
}

SceneObject& UiButton(Scene& scene, const std::string& name, SceneObject& parent, UiPlace place,
                      Color color, std::function<void()> action) {
    SceneObject& object = UiObject(scene, name, parent, place);
    // Half the shorter side rounds the ends fully: 300 by 100 gives a radius of 50, and a square
    // becomes a disc.
    UiBox(object, color, std::min(place.size.x, place.size.y) / 2);
    object.AddComponent<Button>().on_click = std::move(action);
    return object;
}

SceneObject& UiIconButton(Scene& scene, const std::string& name, SceneObject& parent, UiPlace place,
                          Color color, const std::string& icon, std::function<void()> action) {
    SceneObject& button = UiButton(scene, name, parent, place, color, std::move(action));
    UiPicture(scene, "icon", button, {{0.5f, 0.5f}, {0, 0}, place.size * 0.62f}, icon);
    return button;
}

RawImage& UiPortrait(Scene& scene, const std::string& name, SceneObject& parent, UiPlace place) {
    // A cream mat around the picture, so a portrait reads as a card on any backdrop.
    SceneObject& mat = UiObject(scene, name + "Mat", parent, place);
    UiBox(mat, theme::kCard, 22);
    // Leaves 12 units of mat showing on each side, so `place.size` must exceed 24 both ways.
    const Vec2 inner = place.size - Vec2{24, 24};
    return UiObject(scene, name, parent, {place.anchor, place.offset, inner})
        .AddComponent<RawImage>();
}

TextLabel& UiCaptionButton(Scene& scene, const std::string& name, SceneObject& parent,
                           UiPlace place, Color color, const std::string& icon,
                           std::function<void()> action) {
    SceneObject& button = UiButton(scene, name, parent, place, color, std::move(action));
    // The proportions follow the height. At 500 by 100 the icon is 56 wide and spans 22 to 78 from
    // the left; the caption is 390 wide, shifted 30 right, and spans 85 to 475. The width must
    // exceed 1.1 times the height, or no room is left for the caption.
    const float side = place.size.y * 0.56f;
    UiPicture(scene, "icon", button, {{0, 0.5f}, {place.size.y * 0.5f, 0}, {side, side}}, icon);
    const Vec2 caption{place.size.x - place.size.y * 1.1f, place.size.y * 0.8f};
    return UiText(scene, "label", button, {{0.5f, 0.5f}, {place.size.y * 0.3f, 0}, caption},
                  place.size.y * 0.36f, theme::kWhite, true);
}

SceneObject& UiModal(Scene& scene, const std::string& name, SceneObject& canvas,
                     const std::string& card, Vec2 card_size) {
    // The dimming box covers the whole canvas and the card is its child, so switching the returned
    // panel on or off takes both along. Callers reach the card by the name they passed in `card`.
    SceneObject& panel = UiStretched(scene, name, canvas);
    UiBox(panel, theme::kDim, 0);
    SceneObject& window = UiObject(scene, card, panel, {{0.5f, 0.5f}, {0, 0}, card_size});
    UiBox(window, theme::kCard, 60);
    // A short screen shrinks the card rather than cutting it.
    window.AddComponent<FitInParent>();
    panel.SetActive(false);
    return panel;
}

}  // namespace fd::content
