#include "content/host/desktop_host.h"

#include "content/host/video_stand_in.h"
#include "content/menu/host_pages.h"
#include "platform/log.h"

namespace fd::content {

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
