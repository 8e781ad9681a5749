#pragma once

#include "platform/scene.h"

namespace fd {
class menuControl;
}  // namespace fd

namespace fd::content {

/// The exit confirmation "panelConfirmExit" under `canvas`, hidden: the question in its card
/// "card", "confirm" quits and "cancel" stays.
void BuildExitPanel(Scene& scene, SceneObject& canvas, menuControl& menu);

}  // namespace fd::content
