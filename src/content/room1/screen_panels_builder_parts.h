#pragma once

#include <functional>
#include <string>

#include "content/common/widgets.h"

namespace fd {
class ControlInterfaz;
class ControlPartida;
}  // namespace fd

namespace fd::content {

/// In landscape the headers stand in a column on the left and the button bar in one on the
/// right, each this wide in canvas units; the table shows between them.
inline constexpr float kLandscapeColumn = 540;
/// The canvas's shorter side in canvas units: the height of a landscape screen.
inline constexpr float kCanvasShortSide = 1080;

// One builder per panel of the table half of the match screen; each creates its panel under
// `canvas`, hidden unless it is always on screen, and wires it into `screen`.

/// The headers `panelPlayer` and `panelCPU`, their avatars, hiders and turn markers.
void BuildHeaders(Scene& scene, SceneObject& canvas, ControlInterfaz& screen);
/// The in-turn button bar `panelJuego`.
void BuildButtonBar(Scene& scene, SceneObject& canvas, ControlInterfaz& screen);
/// The card panel `panelFichas` with its 24 slots and its close button.
void BuildCardPanel(Scene& scene, SceneObject& canvas, ControlInterfaz& screen);
/// The category chooser `panelPreguntas` and the four category panels.
void BuildQuestionPanels(Scene& scene, SceneObject& canvas, ControlInterfaz& screen);
/// The question confirmation `panelConfirm`.
void BuildConfirmPanel(Scene& scene, SceneObject& canvas, ControlInterfaz& screen);
/// The answer panel `panelRespuesta`.
void BuildAnswerPanel(Scene& scene, SceneObject& canvas, ControlInterfaz& screen);
/// The coin-side choice `panelCoin` with its choices "cara" and "cruz".
void BuildCoinPanel(Scene& scene, SceneObject& canvas, ControlInterfaz& screen);
/// The hand-over screen `panelChangePlayer`.
void BuildHandOverPanel(Scene& scene, SceneObject& canvas, ControlInterfaz& screen);
/// A card mover on every card of every board design of both players.
void AddCardMovers(ControlPartida& controller);

/// A round action button of a dialog, anchored to the bottom of `parent`, with an icon.
SceneObject& RoundButton(Scene& scene, SceneObject& parent, const char* name, Vec2 offset,
                         Color colour, const char* icon, std::function<void()> action);
/// A centred caption label of the match screen's panels, `width` wide.
TextLabel& PanelCaption(Scene& scene, const std::string& name, SceneObject& parent, float y,
                        float width, float font_size, bool bold = true);

}  // namespace fd::content
