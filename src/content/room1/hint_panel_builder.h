#pragma once

#include "platform/scene.h"

namespace fd {
class ControlInterfaz;
}

namespace fd::content {

/// The hint offer panel "panelRewarded" under `canvas`, hidden; the match screen holds it and
/// the rules draw the hint in it. Its child "ventana" holds the offer ("video"
/// with its caption "title", "cancel", "confirm"), the hint's "pistaTitle" and "closeRewarded",
/// and one hidden display object per attribute value the cards can carry ("pelo" + colour,
/// "pelostyle" + length, "ojos" + colour, "skin" + tone) and per yes/no attribute ("gafas",
/// "pendientes", "barba", "bigote", "sombrero", "accesoriopelo", with the badges "si" and "no").
/// Display objects show the icon "icons/" + their name, a missing icon drawn as a plain swatch;
/// the buttons are coloured discs with the shared icons "video", "cancel", "check" and "close",
/// and call `screen`.
SceneObject& BuildHintPanel(Scene& scene, SceneObject& canvas, ControlInterfaz& screen);

}  // namespace fd::content
