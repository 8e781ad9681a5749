#pragma once

#include <functional>
#include <string>

#include "platform/math.h"
#include "platform/scene.h"

namespace fd {
class Image;
class RawImage;
class TextLabel;
}  // namespace fd

namespace fd::content {

/// The anchor at the middle of a panel.
inline constexpr Vec2 kCentre{0.5f, 0.5f};

/// The game's colours, shared by the menu and the match screen: a deep indigo table, cream
/// cards, warm buttons.
namespace theme {
inline constexpr Color kBackdrop{0.17f, 0.2f, 0.38f, 1};
inline constexpr Color kCard{0.98f, 0.96f, 0.91f, 1};
inline constexpr Color kInk{0.16f, 0.17f, 0.26f, 1};
inline constexpr Color kWhite{1, 1, 1, 1};
inline constexpr Color kDim{0, 0, 0, 0.6f};
inline constexpr Color kPill{0, 0, 0, 0.28f};
inline constexpr Color kOrange{0.97f, 0.58f, 0.16f, 1};
inline constexpr Color kTeal{0.14f, 0.64f, 0.62f, 1};
inline constexpr Color kGreen{0.22f, 0.72f, 0.36f, 1};
inline constexpr Color kRed{0.9f, 0.22f, 0.22f, 1};
/// Red deep enough for text on the cream cards.
inline constexpr Color kRedText{0.72f, 0.1f, 0.1f, 1};
inline constexpr Color kGold{1, 0.8f, 0.22f, 1};
inline constexpr Color kPurple{0.56f, 0.38f, 0.86f, 1};
inline constexpr Color kSoft{1, 1, 1, 0.16f};
inline constexpr Color kNeutral{0.75f, 0.75f, 0.78f, 1};
// Swatches of the card attributes, where a question or a hint shows a colour.
inline constexpr Color kSwatchBrown{0.45f, 0.27f, 0.12f, 1};
inline constexpr Color kSwatchBlack{0.1f, 0.1f, 0.1f, 1};
inline constexpr Color kSwatchBlonde{0.95f, 0.85f, 0.3f, 1};
inline constexpr Color kSwatchGinger{0.9f, 0.45f, 0.1f, 1};
inline constexpr Color kSwatchGreen{0.2f, 0.6f, 0.25f, 1};
inline constexpr Color kSwatchBlue{0.2f, 0.45f, 0.85f, 1};
inline constexpr Color kSwatchLightSkin{0.96f, 0.85f, 0.75f, 1};
inline constexpr Color kSwatchDarkSkin{0.4f, 0.26f, 0.16f, 1};
}  // namespace theme

/// Where a widget sits: a point of its parent (fractions, y up), the offset of the widget's
/// centre from it and the widget's size, both in canvas units.
struct UiPlace {
    Vec2 anchor{0.5f, 0.5f};
    Vec2 offset{0, 0};
    Vec2 size{100, 100};
};

/// The part of `parent` left inside these margins, in canvas units from each edge.
struct UiInsets {
    float left = 0;
    float bottom = 0;
    float right = 0;
    float top = 0;
};

/// An empty widget rectangle under `parent`.
SceneObject& UiObject(Scene& scene, const std::string& name, SceneObject& parent, UiPlace place);
/// A widget rectangle that fills its parent.
SceneObject& UiStretched(Scene& scene, const std::string& name, SceneObject& parent);
/// An empty widget that fills `parent` but for `insets`.
SceneObject& UiArea(Scene& scene, const std::string& name, SceneObject& parent, UiInsets insets);
/// An empty widget of `size` centred in `parent`, shrunk evenly when `parent` is smaller.
SceneObject& UiFittedBox(Scene& scene, const std::string& name, SceneObject& parent, Vec2 size);
/// Where `object` sits while the screen is wider than tall.
void UiLandscape(SceneObject& object, UiPlace place);
/// The insets `object` (made by `UiArea`) takes while the screen is wider than tall.
void UiLandscapeInsets(SceneObject& object, UiInsets insets);
/// A plain rounded box; it catches taps, so a full-size one keeps them off what lies below.
Image& UiBox(SceneObject& object, Color color, float corner_radius);
/// A text label filling its rectangle.
TextLabel& UiText(Scene& scene, const std::string& name, SceneObject& parent, UiPlace place,
                  float font_size, Color color, bool bold = false);
/// A picture from an asset path, tinted (the icons are white, so the tint is their colour).
Image& UiPicture(Scene& scene, const std::string& name, SceneObject& parent, UiPlace place,
                 const std::string& texture, Color tint = theme::kWhite);
/// A rounded button in one colour; the tap runs `action`.
SceneObject& UiButton(Scene& scene, const std::string& name, SceneObject& parent, UiPlace place,
                      Color color, std::function<void()> action);
/// A round button showing an icon over a coloured disc.
SceneObject& UiIconButton(Scene& scene, const std::string& name, SceneObject& parent, UiPlace place,
                          Color color, const std::string& icon, std::function<void()> action);
/// A card portrait shown from a material (the match screen sets the material).
RawImage& UiPortrait(Scene& scene, const std::string& name, SceneObject& parent, UiPlace place);
/// A caption under an icon on a rounded button: the look of the endgame panels' buttons.
TextLabel& UiCaptionButton(Scene& scene, const std::string& name, SceneObject& parent,
                           UiPlace place, Color color, const std::string& icon,
                           std::function<void()> action);
/// A hidden full-screen panel that dims what lies below, with a centred card named `card` that
/// shrinks to fit a short screen.
SceneObject& UiModal(Scene& scene, const std::string& name, SceneObject& canvas,
                     const std::string& card, Vec2 card_size);

}  // namespace fd::content
