#pragma once

#include <chrono>
#include <filesystem>
#include <functional>

#include "platform/gl/gl_renderer.h"
#include "platform/sdl/frame_pacer.h"
#include "platform/sdl/heap_trim.h"
#include "platform/sdl/sdl_input.h"
#include "platform/sdl/sdl_window.h"
#include "platform/sdl/window_screen.h"

namespace fd {

class Engine;

/// Runs an engine in a window: events in, one engine frame, the picture out. The picture fills
/// the window at whatever proportions it has, and touches are mapped into it.
class WindowLoop {
  public:
    /// The window and renderer must outlive the loop; the renderer is the engine's.
    WindowLoop(SdlWindow& window, Engine& engine, GlRenderer& renderer);
    ~WindowLoop();
    WindowLoop(const WindowLoop&) = delete;
    WindowLoop& operator=(const WindowLoop&) = delete;

    /// Runs until the program quits, pacing frames by what the scene does.
    void Run();
    /// Handles waiting events and runs one frame as long as the time since the last one: for
    /// hosts that call back once per displayed frame and do the pacing themselves.
    void Tick();
    /// Handles waiting events, then runs one frame of `seconds` and shows it. When `capture` is
    /// given it receives the picture of this frame.
    void Step(float seconds, ScreenPicture* capture = nullptr);
    /// Runs frames of 1/60 s, undrawn, as fast as they run until `seconds` of game time have
    /// passed, then saves the screen as a PNG; returns whether it was saved.
    bool RunAndCapture(double seconds, const std::filesystem::path& png);

    /// Runs `fn` once, as soon as the first frame is on the screen: for start-up work that
    /// the first picture need not wait for.
    void set_after_first_frame(std::function<void()> fn) { after_first_frame_ = std::move(fn); }
    /// Runs `fn` once, at the first touch, click or key: for work a host allows only after the
    /// player has interacted (sound in a browser).
    void set_after_first_press(std::function<void()> fn) { after_first_press_ = std::move(fn); }
    /// The game screen in the window, as of the last frame.
    const WindowScreen& screen() const { return screen_; }
    /// The window's input state.
    SdlInput& input() { return input_; }

  private:
    using Clock = std::chrono::steady_clock;

    void WaitForEvents(double seconds);
    // Sleeps on the event queue until the system brings the app back or it quits.
    void WaitInBackground();
    void PollEvents();
    void Prepare();
    SceneActivity Activity(Clock::time_point frame_end) const;
    void FirstFrameShown();
    void Handle(const SDL_Event& event);
    void RunFrame();
    static int WatchEvent(void* loop, SDL_Event* event);
    void RedrawAtNewSize();

    SdlWindow& window_;
    Engine& engine_;
    GlRenderer& renderer_;
    SdlInput input_;
    WindowScreen screen_;
    FramePacer pacer_;
    HeapTrim heap_;
    std::function<void()> after_first_frame_;
    std::function<void()> after_first_press_;
    Clock::time_point frame_start_ = Clock::now();
    double planned_wait_ = 0;  // seconds the loop meant to sleep before the coming frame
    bool started_ = false;
    bool redrawing_ = false;
};

}  // namespace fd
