#pragma once

#include "platform/scene.h"

namespace fd {
class menuControl;
}  // namespace fd

namespace fd::content {

/// The rating prompt "panelRating" under `canvas`, hidden: its card "Panel" holds the question
/// label "text" and the stars "star1" to "star5", each rating with its number.
void BuildRatingPanel(Scene& scene, SceneObject& canvas, menuControl& menu);

}  // namespace fd::content
