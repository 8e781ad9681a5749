#pragma once

#include <string>

#include "platform/scene.h"

namespace fd::content {

/// Opens the desktop host's page `page` of `scene` ("service": "panelHowToPlay", "other-games":
/// "panelMoreGames") with its texts in the current language; false, and logged, when the
/// scene has no such page.
bool ShowHostPage(Scene& scene, const std::string& page);

/// Closes `object`, as its close button does, when it is one of the desktop host's pages that
/// is open; false, with nothing done, otherwise.
bool CloseHostPage(SceneObject& object);

}  // namespace fd::content
