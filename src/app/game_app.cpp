/*
 * Checks the game's content, then runs the game in one of its modes and turns the outcome into an
 * exit status. The asset roots are checked first, then the content inside them, and either failure
 * ends the launch before an engine or window exists. A set `headless_seconds` selects the run
 * without a window. Otherwise a window opens for a script, a screenshot or ordinary play, in that
 * order of preference.
 */
#include "app/game_app.h"

#include <iostream>
#include <string>
#include <vector>

#include "app/headless_run.h"
#include "app/host_conditions.h"
#include "app/launch_seed.h"
#include "app/script_run.h"
#include "app/windowed_game.h"
#include "content/content_check.h"
#include "content/game_scenes.h"
#include "content/host/desktop_host.h"
#include "platform/asset_roots.h"
#include "platform/asset_store.h"
#include "platform/device/sdl_device.h"
#include "platform/engine.h"
#include "platform/gl/font_library.h"
#include "platform/local_host_connection.h"

namespace fd {
namespace {

// The exit status when the game's content cannot be found or used.
constexpr int kContentMissing = 3;
// A script's status when there is no display to run it on: a test runner's "skipped".
constexpr int kScriptWithoutDisplay = 77;

// `headless_seconds` must be set, as it is dereferenced below without a check; RunGame comes here
// only when it is.
int RunHeadless(const LaunchOptions& o) {
    // Silent, but with the machine's language, clock and network.
    EngineBackends backends;
    backends.device = MakeDevice(o);
    Engine engine(std::move(backends));
    // Declared after the engine it refers to, so it is destroyed first.
    LocalHostConnection host(engine);
    content::FurnishDesktopHost(engine, host.host());
    ApplyHostConditions(o, host.host());
    RegisterGameScenes(engine);
    // Seeded before the menu loads, so that random draws made while loading already follow the
    // seed.
    const std::uint64_t seed = SeedLaunch(engine, o);
    engine.LoadScene("menu");
    HeadlessRun::Run(engine, *o.headless_seconds, std::cout, seed);
    return 0;
}

int RunWindowed(const LaunchOptions& o) {
    std::string error;
    auto game = WindowedGame::Open(o, &error);
    if (!game) {
        std::cerr << "facedown: cannot open a window (" << error
                  << "); --headless runs without one\n";
        return o.script ? kScriptWithoutDisplay : 1;
    }
    // A script wins over a screenshot: with both given, it returns here and no picture is taken.
    if (o.script) {
        const int status = ScriptRun::Run(*game, *o.script, std::cout);
        // Only status 2 gets a message here; every status is passed on as the exit status.
        if (status == 2)
            std::cerr << "facedown: cannot read " << o.script->string() << '\n';
        return status;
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

// Rather than run with blank cards and empty boards, say what is missing and stop.
bool ContentUsable() {
    const AssetStore assets(DefaultAssetRoots());
    std::vector<std::string> missing = MissingGameContent(assets);
    if (FontLibrary::FindRegular(assets).empty())
        missing.push_back(
            "no font: fonts/sans_regular.otf is not among the assets and the "
            "system has no Noto Sans CJK");
    if (missing.empty())
        return true;
    std::cerr << "facedown: cannot start; the game's content is incomplete:\n";
    // Problems are gathered before printing, so one launch lists them all, font included.
    for (const std::string& problem : missing)
        std::cerr << "  - " << problem << '\n';
    return false;
}

}  // namespace

int RunGame(const LaunchOptions& options) {
    // With no roots at all, one description of the search replaces a list of every missing item.
    if (const AssetSearch search = FindAssetRoots(); search.roots.empty()) {
        std::cerr << "facedown: " << DescribeMissingAssets(search) << '\n';
        return kContentMissing;
    }
    if (!ContentUsable())
        return kContentMissing;
    return options.headless_seconds ? RunHeadless(options) : RunWindowed(options);
}

}  // namespace fd
