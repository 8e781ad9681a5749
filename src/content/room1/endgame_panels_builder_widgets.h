#pragma once

#include <functional>
#include <string>

#include "content/menu/menu_widgets.h"

namespace fd {
class RawImage;
}

namespace fd::content {

/// A card portrait shown from a material (the match screen sets the material).
RawImage& UiPortrait(Scene& scene, const std::string& name, SceneObject& parent, UiPlace place);
/// A caption under an icon on a rounded button: the look of the endgame panels' buttons.
TextLabel& UiCaptionButton(Scene& scene, const std::string& name, SceneObject& parent,
                           UiPlace place, Color color, const std::string& icon,
                           std::function<void()> action);

}  // namespace fd::content
