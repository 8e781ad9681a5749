/*
 * Builds the endgame panels one after another, keeps a pointer to each in the match screen, and
 * then looks up the labels inside them. The button bar is chosen first, because the history and
 * options builders hang their opening buttons on it. The labels come last, since their lookups
 * dereference the panel fields filled just before.
 */
#include "content/room1/endgame_panels_builder.h"

#include "content/room1/cpu_resolved_panel_builder.h"
#include "content/room1/hint_panel_builder.h"
#include "content/room1/history_panel_builder.h"
#include "content/room1/leave_match_panel_builder.h"
#include "content/room1/options_panel_builder.h"
#include "content/room1/resolve_panel_builder.h"
#include "content/room1/result_panel_builder.h"
#include "content/room1/selection_panel_builder.h"
#include "match_screen/ControlInterfaz.h"
#include "platform/engine.h"
#include "platform/log.h"
#include "platform/ui/text_label.h"

namespace fd::content {
namespace {

// The history and options buttons ride on the button bar, so they come and go with it.
SceneObject& BarOf(ControlInterfaz& screen, SceneObject& canvas) {
    // `panelJuego` has to be set before the panels are built; it is read only this once.
    if (screen.panelJuego)
        return *screen.panelJuego;
    Log("room1: no button bar; the history and options buttons go on the canvas");
    return canvas;
}

// Gives null both when the path leads nowhere and when the object there has no `TextLabel`, so
// renaming a child leaves an empty field in the screen.
TextLabel* LabelAt(SceneObject& panel, const std::string& path) {
    SceneObject* object = panel.FindPath(path);
    return object ? object->GetComponent<TextLabel>() : nullptr;
}

// The paths repeat names given in the panel builders, such as "Panel/title" from
// `BuildCpuResolvedPanel`, so the two must be renamed together.
void WireLabels(ControlInterfaz& screen) {
    screen.C_TitleResolve = LabelAt(*screen.panelConfirmResolver, "ventana/title");
    screen.C_ResolveAdvice = LabelAt(*screen.panelConfirmResolver, "ventana/advice");
    screen.C_CPUResolvesTitle = LabelAt(*screen.panelCPUResolved, "Panel/title");
    screen.C_VictoryButtonExit = LabelAt(*screen.panelGameResult, "exit/label");
    screen.C_VictoryButtonRepeat = LabelAt(*screen.panelGameResult, "repeat/label");
    screen.C_TitleHistory = LabelAt(*screen.panelHistorial, "title");
    screen.C_OptionsExitGame = LabelAt(*screen.panelExitGame, "ventana/question");
    screen.C_HelpTitle = LabelAt(*screen.panelRewarded, "ventana/video/title");
}

}  // namespace

void BuildEndgamePanels(Scene& scene, SceneObject& canvas, ControlInterfaz& screen) {
    AssetStore& assets = scene.engine().assets();
    screen.SoundWin = assets.LoadClip("sounds/win");
    screen.SoundLose = assets.LoadClip("sounds/lose");
    SceneObject& bar = BarOf(screen, canvas);
    // Later panels draw over earlier ones: the result and the computer's naming end on top.
    screen.panelElegirFicha = &BuildSelectionPanel(scene, canvas, screen);
    screen.panelHistorial =
        &BuildHistoryPanel(scene, canvas, bar, {{1, 1}, {-90, 110}, {140, 140}}, screen);
    screen.panelConfirmResolver = &BuildResolvePanel(scene, canvas, screen);
    // Both openers are 140 wide with centres at -90 and -250 from the bar's right edge, which
    // leaves a gap of 20.
    screen.panelOptions =
        &BuildOptionsPanel(scene, canvas, bar, {{1, 1}, {-250, 110}, {140, 140}}, screen);
    screen.panelExitGame = &BuildLeaveMatchPanel(scene, canvas, screen);
    screen.panelRewarded = &BuildHintPanel(scene, canvas, screen);
    screen.panelCPUResolved = &BuildCpuResolvedPanel(scene, canvas, screen);
    screen.panelGameResult = &BuildResultPanel(scene, canvas, screen);
    WireLabels(screen);
}

}  // namespace fd::content
