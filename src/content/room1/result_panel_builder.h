#pragma once

#include "platform/scene.h"

namespace fd {
class ControlInterfaz;
}

namespace fd::content {

/// The result panel "panelGameResult" under `canvas`, hidden: "title", "winLogo" and "confetti"
/// (shown as authored), "loseLogo" (hidden), "star1" to "star3", "rewardPanel" with "qty" and
/// the double offer "panelDouble" (`RequestRewardedVideo(1)`), "player1" and "player2" each
/// with "title" and "card", and the buttons "exit" (`ReturnToMenu`) and "repeat"
/// (`ReloadCurrentScene`), each with its caption "label".
SceneObject& BuildResultPanel(Scene& scene, SceneObject& canvas, ControlInterfaz& screen);

}  // namespace fd::content
