/*
 * Assembles the whole start scene in one pass: camera, sound objects, menu controller, then the
 * canvas with the main screen and its panels. The controller is the hub, since most builders store
 * pointers to their widgets in its fields and send button presses to it. That fixes the order:
 * sound objects and controller first, widgets after.
 */
#include "content/menu/menu_scene.h"

#include "content/common/scene_helpers.h"
#include "content/common/widgets.h"
#include "content/menu/coin_offer_builder.h"
#include "content/menu/exit_panel_builder.h"
#include "content/menu/gifts_panel_builder.h"
#include "content/menu/host_pages_builder.h"
#include "content/menu/languages_panel_builder.h"
#include "content/menu/loading_panel_builder.h"
#include "content/menu/main_buttons_builder.h"
#include "content/menu/rating_panel_builder.h"
#include "content/menu/setup_panel_builder.h"
#include "menu/menuControl.h"
#include "menu/options.h"
#include "platform/engine.h"
#include "platform/render/camera.h"
#include "platform/ui/canvas.h"
#include "platform/ui/rect_transform.h"

namespace fd::content {
namespace {

SceneObject& AddCanvas(Scene& scene) {
    SceneObject& canvas = scene.CreateObject("Canvas");
    canvas.AddComponent<Canvas>();
    canvas.AddComponent<RectTransform>().Stretch();
    // The backdrop is the first child of the canvas, so the screens added later lie over it.
    UiBox(UiStretched(scene, "backdrop", canvas), theme::kBackdrop, 0);
    return canvas;
}

void AddGiftsPanel(Scene& scene, SceneObject& canvas, menuControl& menu) {
    SceneObject& gifts = UiStretched(scene, "panelGifts", canvas);
    BuildGiftsPanel(scene, gifts);
    // This builder only fills the object it is given, so hiding the panel and storing it in the
    // menu are done here.
    gifts.SetActive(false);
    menu.panelGifts = &gifts;
}

}  // namespace

void BuildMenu(Scene& scene) {
    SceneObject& camera = scene.CreateObject("Main Camera");
    camera.set_tag("MainCamera");
    camera.AddComponent<Camera>().background = theme::kBackdrop;

    AddSoundObjects(scene);
    // The "options" object must already be in the scene with its component, so this lookup has to
    // follow AddSoundObjects.
    options& switches = *scene.Find("options")->GetComponent<options>();
    auto& menu = scene.CreateObject("menuControl").AddComponent<menuControl>();
    menu.SoundClick = scene.engine().assets().LoadClip("sounds/click");
    menu.SoundBuy = scene.engine().assets().LoadClip("sounds/buy");

    SceneObject& canvas = AddCanvas(scene);
    BuildMainButtons(scene, canvas, menu, switches);
    BuildSetupPanel(scene, canvas, menu);
    AddGiftsPanel(scene, canvas, menu);
    BuildCoinOffer(scene, canvas, menu);
    BuildLanguagesPanel(scene, canvas, menu, switches);
    BuildHowToPlayPanel(scene, canvas);
    BuildMoreGamesPanel(scene, canvas);
    BuildRatingPanel(scene, canvas, menu);
    BuildExitPanel(scene, canvas, menu);
    // The loading page is added last because it has to cover the main screen and the other panels.
    BuildLoadingPanel(scene, canvas, menu);
}

}  // namespace fd::content
