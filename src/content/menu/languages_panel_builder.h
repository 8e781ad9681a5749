#pragma once

#include "platform/scene.h"

namespace fd {
class menuControl;
class options;
}  // namespace fd

namespace fd::content {

/// The language chooser "panelLanguages" under `canvas`, hidden. Its card "Panel" holds the
/// caption, the six flag buttons "EN", "ES", "FR", "DE", "IT", "PT" (each stores its code and
/// redraws the highlight) and "ok", which closes the panel.
void BuildLanguagesPanel(Scene& scene, SceneObject& canvas, menuControl& menu, options& switches);

}  // namespace fd::content
