/*
 * Assembles the match scene in dependency order: first the table, whose controller the screen
 * panels need, then the screen controller, the canvas with its panels, the banner and the sound
 * objects. The panel builders take the screen controller by reference, store pointers in it and
 * bind button handlers to it, so it has to exist before them.
 */
#include "content/room1/room1_scene.h"

#include "content/common/scene_helpers.h"
#include "content/room1/endgame_panels_builder.h"
#include "content/room1/match_table_builder.h"
#include "content/room1/screen_panels_builder.h"
#include "match/ControlPartida.h"
#include "match_screen/ControlInterfaz.h"
#include "match_screen/transicionMensaje.h"
#include "platform/ui/canvas.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text_label.h"

namespace fd::content {
namespace {

void AddBanner(Scene& scene, SceneObject& canvas) {
    SceneObject& banner = scene.CreateObject("mensaje", &canvas);
    banner.set_tag("mensaje");
    auto& rect = banner.AddComponent<RectTransform>();
    // Above the hand-over card and below the headers, so it covers neither.
    rect.anchor_min = rect.anchor_max = {0.5f, 0.74f};
    rect.size_delta = {1000, 260};
    auto& label = banner.AddComponent<TextLabel>();
    label.font_size = 84;
    label.bold = true;
    // The fourth component is alpha, so the yellow fill starts fully transparent.
    label.color = {0.8f, 0.8f, 0, 0};
    // A dark rim keeps the yellow readable over busy cards and the pale table.
    label.outline = {0.08f, 0.08f, 0.1f, 1};
    label.outline_width = 5;
    banner.AddComponent<transicionMensaje>();
}

SceneObject& AddCanvas(Scene& scene) {
    SceneObject& canvas = scene.CreateObject("Canvas");
    canvas.AddComponent<Canvas>();
    canvas.AddComponent<RectTransform>().Stretch();
    return canvas;
}

}  // namespace

void BuildRoom1(Scene& scene) {
    ControlPartida& controller = BuildMatchTable(scene);

    SceneObject& ui = scene.CreateObject("UIController");
    ui.set_tag("UIController");
    ui.AddComponent<ControlInterfaz>();

    SceneObject& canvas = AddCanvas(scene);
    BuildScreenPanels(scene, canvas, *ui.GetComponent<ControlInterfaz>(), controller);
    BuildEndgamePanels(scene, canvas, *ui.GetComponent<ControlInterfaz>());
    // Added after the panels, so the banner is drawn over them.
    AddBanner(scene, canvas);
    // This can come last because the option switches search for the sound objects on a tap, not
    // while being built.
    AddSoundObjects(scene);
}

}  // namespace fd::content
