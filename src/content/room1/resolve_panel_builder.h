#pragma once

#include "platform/scene.h"

namespace fd {
class ControlInterfaz;
}

namespace fd::content {

/// The naming confirmation "panelConfirmResolver" under `canvas`, hidden: the card "ventana"
/// with its title, the label "question" and the buttons "confirm" (`ConfirmarResolucion`) and
/// "cancel" (`CerrarPanelConfirmarResolver`), and the picked character's picture "charImage".
SceneObject& BuildResolvePanel(Scene& scene, SceneObject& canvas, ControlInterfaz& screen);

}  // namespace fd::content
