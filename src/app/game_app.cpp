#include "app/game_app.h"

#include <iostream>

#include "app/headless_run.h"
#include "app/windowed_game.h"
#include "content/game_scenes.h"
#include "platform/asset_roots.h"
#include "platform/device/sdl_device.h"
#include "platform/engine.h"
#include "platform/local_host_connection.h"

namespace fd {
namespace {

int RunHeadless(const LaunchOptions& o) {
    // Silent, but with the machine's language, clock and network.
    EngineBackends backends;
    backends.device = std::make_unique<SdlDevice>();
    Engine engine(std::move(backends));
    const LocalHostConnection host(engine);
    RegisterGameScenes(engine);
    engine.LoadScene("menu");
    HeadlessRun::Run(engine, *o.headless_seconds, std::cout);
    return 0;
}

int RunWindowed(const LaunchOptions& o) {
    std::string error;
    auto game = WindowedGame::Open(o, &error);
    if (!game) {
        std::cerr << "facedown: cannot open a window (" << error
                  << "); --headless runs without one\n";
        return 1;
    }
    if (o.screenshot) {
        if (!game->loop().RunAndCapture(o.screenshot_after, *o.screenshot))
            return 1;
        std::cout << "screenshot: " << o.screenshot->string() << '\n';
        return 0;
    }
    game->loop().Run();
    return 0;
}

}  // namespace

int RunGame(const LaunchOptions& options) {
    if (const AssetSearch search = FindAssetRoots(); search.roots.empty()) {
        std::cerr << "facedown: " << DescribeMissingAssets(search) << '\n';
        return 1;
    }
    return options.headless_seconds ? RunHeadless(options) : RunWindowed(options);
}

}  // namespace fd
