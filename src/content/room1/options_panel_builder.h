#pragma once

#include "content/common/widgets.h"

namespace fd {
class ControlInterfaz;
}

namespace fd::content {

/// The match options "panelOptions" under `canvas`, hidden: the card "ventana" with the switches
/// "buttonMusic" and "buttonSfx" (each with its off mark "isOff"), the button "leave"
/// (`ShowExitGame`) and the button "close", which shows the button bar again; and the button
/// "options" at `opener` under `bar`, which opens the panel (`ShowOptions`).
SceneObject& BuildOptionsPanel(Scene& scene, SceneObject& canvas, SceneObject& bar, UiPlace opener,
                               ControlInterfaz& screen);

}  // namespace fd::content
