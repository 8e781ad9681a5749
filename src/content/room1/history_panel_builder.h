#pragma once

#include "content/common/widgets.h"

namespace fd {
class ControlInterfaz;
}

namespace fd::content {

/// The question history "panelHistorial" under `canvas`, hidden: a title, the rows
/// "Historial/Viewport/Content/1" to ".../34" shown ten at a time, the page buttons "newer" and
/// "older" and the button "close"; and the button "history" at `opener` under `bar`, which
/// opens it on its first page. Both buttons call `ChangeVisibilityPanelHistory`.
SceneObject& BuildHistoryPanel(Scene& scene, SceneObject& canvas, SceneObject& bar, UiPlace opener,
                               ControlInterfaz& screen);

}  // namespace fd::content
