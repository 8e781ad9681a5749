#pragma once

#include "platform/scene.h"

namespace fd {
class menuControl;
}  // namespace fd

namespace fd::content {

/// The coin-video offer "panelRewarded" under `canvas`, hidden: its card "card" shows the
/// reward, "watch" asks for the video and "close" puts the offer away.
void BuildCoinOffer(Scene& scene, SceneObject& canvas, menuControl& menu);

}  // namespace fd::content
