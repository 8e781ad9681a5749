#pragma once

#include "platform/scene.h"

namespace fd {
class ControlInterfaz;
}

namespace fd::content {

/// The computer's naming "panelCPUResolved" under `canvas`, hidden: the card "Panel" with its
/// title, the human's character "charImage", the label "solucion" and the button "ok", which
/// shows the loss (`showYouLose`).
SceneObject& BuildCpuResolvedPanel(Scene& scene, SceneObject& canvas, ControlInterfaz& screen);

}  // namespace fd::content
