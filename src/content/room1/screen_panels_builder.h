#pragma once

#include "platform/scene.h"

namespace fd {
class ControlInterfaz;
class ControlPartida;
}  // namespace fd

namespace fd::content {

/// The match screen's table panels under `canvas`, wired into `screen`: the two headers with
/// their turn markers, the button bar `panelJuego`, the card panel, the question chooser with
/// its four category panels and the confirmation, the answer panel, the coin panel and the
/// hand-over screen; also the screen's sounds and a card mover on every card of every board.
void BuildScreenPanels(Scene& scene, SceneObject& canvas, ControlInterfaz& screen,
                       ControlPartida& controller);

}  // namespace fd::content
