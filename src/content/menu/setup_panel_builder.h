#pragma once

#include "platform/scene.h"

namespace fd {
class menuControl;
}  // namespace fd

namespace fd::content {

/// The set-up page "panelConfig" under `canvas`, hidden, below the top bar so the balance stays
/// in sight: "close", the colour rows "player1" and "player2" (caption, "prev", "next" and the
/// "swatch" with its lock marker "locked", whose "buy" button is only there while it shows), the
/// "board" row with four "preview" pictures and its own "locked"/"buy", and "start". Wires the
/// menu's fields and the board preview materials.
void BuildSetupPanel(Scene& scene, SceneObject& canvas, menuControl& menu);

}  // namespace fd::content
