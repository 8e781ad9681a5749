#include "content/host/desktop_host.h"

#include "content/menu/host_pages.h"
#include "platform/log.h"

namespace fd::content {

void FurnishDesktopHost(Engine& engine, LocalHost& host, std::function<void()> hide) {
    host.set_page_opener([&engine, hide = std::move(hide)](const std::string& page) {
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
}

}  // namespace fd::content
