#pragma once

#include "platform/scene.h"

namespace fd {
class menuControl;
}  // namespace fd

namespace fd::content {

/// The page "panelLoading" under `canvas`, hidden, that covers the menu while the match loads.
void BuildLoadingPanel(Scene& scene, SceneObject& canvas, menuControl& menu);

}  // namespace fd::content
