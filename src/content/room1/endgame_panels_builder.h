#pragma once

#include "platform/scene.h"

namespace fd {
class ControlInterfaz;
}

namespace fd::content {

/// The match screen's endgame panels under `canvas`, all hidden and wired into `screen`:
/// character selection, the naming confirmation, the computer's naming, the result, the
/// question history, the options with the leave confirmation, and the hint offer; also the
/// history and options buttons of the button bar and the sounds of a won and a lost match.
void BuildEndgamePanels(Scene& scene, SceneObject& canvas, ControlInterfaz& screen);

}  // namespace fd::content
