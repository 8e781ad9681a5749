#include "app/windowed_game.h"

#include "app/host_conditions.h"
#include "app/launch_seed.h"
#include "content/game_scenes.h"
#include "content/host/desktop_host.h"
#include "platform/audio/sdl_mixer_audio_output.h"
#include "platform/device/sdl_device.h"
#include "platform/sdl/gl_driver_preload.h"
#include "platform/sqlite/data_dir.h"

namespace fd {
namespace {

// Large enough for a title bar or a task switcher; the desktop scales it.
constexpr const char* kWindowIcon = "app_icon/64";

// The driver's binaries of the shader programs, beside the settings; a browser keeps none.
std::filesystem::path ProgramFileOf(const LaunchOptions& o) {
#ifdef __EMSCRIPTEN__
    (void)o;
    return {};
#else
    const std::filesystem::path dir = ResolveDataDir(o.data_dir);
    return dir.empty() ? dir : dir / "shader_programs.bin";
#endif
}

WindowOptions WindowOptionsOf(const LaunchOptions& o) {
    WindowOptions w;
    if (o.width && o.height) {
        w.width = *o.width;
        w.height = *o.height;
        w.size_given = true;
    }
    w.fullscreen = o.fullscreen;
    return w;
}

}  // namespace

std::unique_ptr<WindowedGame> WindowedGame::Open(const LaunchOptions& options, std::string* error) {
    std::unique_ptr<WindowedGame> game(new WindowedGame());
    {
        // Loaded while SDL connects to the display; the window's GL libraries then find it.
        const GlDriverPreload driver;
        game->window_ = SdlWindow::Open(WindowOptionsOf(options), error);
    }
    if (!game->window_)
        return nullptr;
    auto renderer = GlRenderer::Create(ProgramFileOf(options));
    if (!renderer) {
        if (error)
            *error = "this display cannot draw the game (OpenGL ES 3.0 is needed)";
        return nullptr;
    }
    game->renderer_ = renderer.get();
    EngineBackends backends;
    backends.renderer = std::move(renderer);
    // The sound system can take a while to answer; the first picture does not wait for it.
    auto audio = std::make_unique<SdlMixerAudioOutput>(false);
    SdlMixerAudioOutput* sound = audio.get();
    backends.audio = std::move(audio);
    backends.device = MakeDevice(options);
    game->engine_ = std::make_unique<Engine>(std::move(backends));
    if (auto icon = game->engine_->assets().LoadTexture(kWindowIcon))
        game->window_->SetIcon(*icon);
    game->host_ = std::make_unique<LocalHostConnection>(*game->engine_);
    SdlWindow* window = game->window_.get();
    content::DesktopHostOptions desktop;
    desktop.hide = [window] { window->Minimize(); };
    content::FurnishDesktopHost(*game->engine_, game->host_->host(), desktop);
    ApplyHostConditions(options, game->host_->host());
    RegisterGameScenes(*game->engine_);
    SeedLaunch(*game->engine_, options);
    game->engine_->LoadScene("menu");
    game->loop_ = std::make_unique<WindowLoop>(*game->window_, *game->engine_, *game->renderer_);
#ifdef __EMSCRIPTEN__
    // Browsers let a page make sound only once the player has touched it.
    game->loop_->set_after_first_press([sound] { sound->Open(); });
#else
    game->loop_->set_after_first_frame([sound] { sound->Open(); });
#endif
    return game;
}

WindowedGame::~WindowedGame() {
    loop_.reset();
    host_.reset();
    engine_.reset();
    window_.reset();
}

}  // namespace fd
