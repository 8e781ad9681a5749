#include "content/host/desktop_host.h"

#include "content/host/video_stand_in.h"
#include "content/menu/host_pages.h"
#include "platform/log.h"
#include "platform/scene_object.h"

namespace fd::content {
namespace {

// The host's screens lie over the game's, so a back press meant for them must not also step
// the game back underneath.
void TakeBackForHostScreens(Engine& engine) {
    if (!engine.input().back_pressed())
        return;
    Scene* scene = engine.active_scene();
    if (scene && CloseTopHostScreen(*scene))
        engine.input().TakeBack();
}

}  // namespace

bool CloseTopHostScreen(Scene& scene) {
    SceneObject* canvas = scene.FindPath("Canvas");
    if (!canvas || !canvas->active_self())
        return false;
    // Later children are drawn over earlier ones.
    const auto& screens = canvas->children();
    for (auto it = screens.rbegin(); it != screens.rend(); ++it) {
        SceneObject& screen = **it;
        if (screen.destroyed() || !screen.active_self())
            continue;
        if (auto* video = screen.GetComponent<VideoStandIn>()) {
            video->Close();
            return true;
        }
        if (CloseHostPage(screen))
            return true;
    }
    return false;
}

void FurnishDesktopHost(Engine& engine, LocalHost& host, DesktopHostOptions options) {
    host.set_page_opener([&engine, hide = std::move(options.hide)](const std::string& page) {
        if (page == "hide") {
            if (hide) {
                hide();
            } else {
                Log("host: nothing to hide on this device");
            }
            return;
        }
        if (Scene* scene = engine.active_scene())
            ShowHostPage(*scene, page);
    });
    UseVideoStandIn(engine, host, options.show_videos, options.video_seconds);
    engine.SetOverlayInputReader([&engine] { TakeBackForHostScreens(engine); });
}

void UseVideoStandIn(Engine& engine, LocalHost& host, bool on, float seconds) {
    if (!on) {
        host.set_presenter(nullptr);
        return;
    }
    host.set_presenter([&engine, seconds](const std::string& kind, std::function<void(bool)> done) {
        Scene* scene = engine.active_scene();
        // A video that cannot be shown is a video that failed: nothing is reported.
        if (!scene || !ShowVideoStandIn(*scene, kind, std::move(done), seconds))
            Log("host: rewarded video of kind " + kind + " could not be shown");
    });
}

}  // namespace fd::content
