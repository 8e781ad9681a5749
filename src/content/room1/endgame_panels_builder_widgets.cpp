/*
 * Composes two widgets for the endgame panels, a matted portrait and a button with icon and
 * caption, deriving the inner measures from the place passed in.
 */
#include "content/room1/endgame_panels_builder_widgets.h"

#include "platform/ui/raw_image.h"
#include "platform/ui/text_label.h"

namespace fd::content {

RawImage& UiPortrait(Scene& scene, const std::string& name, SceneObject& parent, UiPlace place) {
    // A cream mat around the picture, so a portrait reads as a card on any backdrop.
    SceneObject& mat = UiObject(scene, name + "Mat", parent, place);
    UiBox(mat, menu_theme::kCard, 22);
    // Leaves 12 of the mat on each side: 380 by 470 gives a picture of 356 by 446. The mat is a
    // sibling, so hiding the picture alone leaves it showing.
    const Vec2 inner = place.size - Vec2{24, 24};
    return UiObject(scene, name, parent, {place.anchor, place.offset, inner})
        .AddComponent<RawImage>();
}

TextLabel& UiCaptionButton(Scene& scene, const std::string& name, SceneObject& parent,
                           UiPlace place, Color color, const std::string& icon,
                           std::function<void()> action) {
    SceneObject& button = UiButton(scene, name, parent, place, color, std::move(action));
    const float side = place.size.y * 0.56f;
    UiPicture(scene, "icon", button, {{0, 0.5f}, {place.size.y * 0.5f, 0}, {side, side}}, icon);
    // On a 600 by 100 button the icon spans 22 to 78 and the caption 85 to 575, so they stay
    // apart.
    const Vec2 caption{place.size.x - place.size.y * 1.1f, place.size.y * 0.8f};
    return UiText(scene, "label", button, {{0.5f, 0.5f}, {place.size.y * 0.3f, 0}, caption},
                  place.size.y * 0.36f, menu_theme::kWhite, true);
}

}  // namespace fd::content
