#pragma once

#include "platform/scene.h"

namespace fd::content {

/// The desktop host's "How to play" page "panelHowToPlay" under `canvas`, hidden: in its card
/// "card" a "title", four rows "pick", "ask", "lower" and "name" (each a "picture" and a
/// "text") and a "close" button. The texts are drawn when the page opens.
void BuildHowToPlayPanel(Scene& scene, SceneObject& canvas);

/// The desktop host's more-games page "panelMoreGames" under `canvas`, hidden: in its card
/// "card" a "title", the carousel "selfAdsCarroussel" and a "close" button.
void BuildMoreGamesPanel(Scene& scene, SceneObject& canvas);

}  // namespace fd::content
