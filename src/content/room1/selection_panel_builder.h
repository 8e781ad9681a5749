#pragma once

#include "platform/scene.h"

namespace fd {
class ControlInterfaz;
}

namespace fd::content {

/// The character selection panel "panelElegirFicha" under `canvas`, hidden: the slots "1" to
/// "24" (a frame image with "pic" and "name"), each tapping `PlayerEligeFicha` with its own
/// name, the label "desc" and the hidden confirm button "close". The panel's own image is its
/// backdrop, so every child with an image other than "close" is a slot.
SceneObject& BuildSelectionPanel(Scene& scene, SceneObject& canvas, ControlInterfaz& screen);

}  // namespace fd::content
