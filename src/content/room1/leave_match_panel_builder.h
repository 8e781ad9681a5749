#pragma once

#include "platform/scene.h"

namespace fd {
class ControlInterfaz;
}

namespace fd::content {

/// The leave-the-match confirmation "panelExitGame" under `canvas`, hidden: the card "ventana"
/// with the question "question", the button "confirm" (`ReturnToMenu`) and the button "cancel",
/// which shows the button bar again.
SceneObject& BuildLeaveMatchPanel(Scene& scene, SceneObject& canvas, ControlInterfaz& screen);

}  // namespace fd::content
