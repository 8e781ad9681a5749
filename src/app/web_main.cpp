// The program in a browser: the page calls back once per displayed frame, and the settings file
// lives in the browser's lasting storage, which must be read before the game starts.

#include <emscripten.h>

#include <iostream>
#include <memory>

#include "app/web/page_hooks.h"
#include "app/windowed_game.h"
#include "platform/settings_store.h"
#include "platform/sqlite/player_settings.h"
#include "platform/web/browser_storage.h"

namespace {

constexpr const char* kDataFolder = "/data";

struct WebGame {
    std::unique_ptr<fd::WindowedGame> game;
};

bool Start(WebGame& web) {
    fd::InstallSettings(fd::OpenPlayerSettings(kDataFolder, fd::SyncBrowserStorage));
    std::string error;
    web.game = fd::WindowedGame::Open(fd::LaunchOptions{}, &error);
    if (!web.game) {
        std::cerr << "facedown: cannot draw in this browser (" << error << ")\n";
        return false;
    }
    fd::ConnectPageHooks(web.game.get());
    // Page-open to first picture is what a player waits for; the page records when it came.
    web.game->loop().set_after_first_frame(
        [] { EM_ASM({ Module.facedownFirstFrameAt = performance.now(); }); });
    return true;
}

void Frame(void* arg) {
    WebGame& web = *static_cast<WebGame*>(arg);
    if (web.game) {
        web.game->loop().Tick();
        return;
    }
    if (fd::BrowserStorageReady() && !Start(web))
        emscripten_cancel_main_loop();
}

}  // namespace

int main() {
    fd::MountBrowserStorage(kDataFolder);
    // The page keeps the game until it closes; main returns into the browser's frame loop.
    auto* web = new WebGame();
    emscripten_set_main_loop_arg(Frame, web, 0, true);
    return 0;
}
