#pragma once

#include "platform/scene.h"

namespace fd {
class menuControl;
class options;
}  // namespace fd

namespace fd::content {

/// The main screen under `canvas`: the top bar (coin balance "topBar/coins/userCoins" with the
/// coin-video button "more", the switches "buttonMusic" and "buttonSfx" with their "isOff"
/// markers, "buttonLanguage" with its "flag"), the title with a fan of cards, the players buttons
/// "onePlayer" and "twoPlayer" (each chooses and opens the set-up panel), and the bottom row:
/// "gifts" (its icon "giftIcon" carries the "alert"), "service" and "moreGames", with "hide" in
/// the bottom-left corner.
/// Wires the menu's fields for them.
void BuildMainButtons(Scene& scene, SceneObject& canvas, menuControl& menu, options& switches);

}  // namespace fd::content
