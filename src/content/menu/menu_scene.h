#pragma once

#include "platform/scene.h"

namespace fd::content {

/// The start scene "menu": the "menuControl" object with its controller, the sound objects, and
/// under "Canvas" the main screen and the panels it opens: "panelConfig", "panelGifts",
/// "panelRewarded", "panelLanguages", the desktop host's pages "panelHowToPlay" and
/// "panelMoreGames" (with the carousel), "panelRating", "panelConfirmExit" and "panelLoading".
void BuildMenu(Scene& scene);

}  // namespace fd::content
