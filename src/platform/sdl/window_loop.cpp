#include "platform/sdl/window_loop.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include <SDL.h>

#include "platform/engine.h"
#include "platform/gl/png_file.h"

namespace fd {
namespace {

constexpr float kCaptureStep = 1.0f / 60;

bool IsPress(const SDL_Event& event) {
    return event.type == SDL_FINGERDOWN || event.type == SDL_MOUSEBUTTONDOWN ||
           event.type == SDL_KEYDOWN;
}

}  // namespace

WindowLoop::WindowLoop(SdlWindow& window, Engine& engine, GlRenderer& renderer)
    : window_(window), engine_(engine), renderer_(renderer) {
    Prepare();
    SDL_AddEventWatch(&WindowLoop::WatchEvent, this);
    // Work posted from another thread ends the wait at once rather than at the next wake-up.
    engine_.set_post_waker([] {
        SDL_Event wake{};
        wake.type = SDL_USEREVENT;
        SDL_PushEvent(&wake);
    });
}

WindowLoop::~WindowLoop() {
    engine_.set_post_waker(nullptr);
    SDL_DelEventWatch(&WindowLoop::WatchEvent, this);
}

// Some systems hold the event loop for as long as a window edge is dragged; drawing as each
// new size arrives keeps the picture laid out for it instead of the old one stretched.
int WindowLoop::WatchEvent(void* loop, SDL_Event* event) {
    if (event->type == SDL_WINDOWEVENT && event->window.event == SDL_WINDOWEVENT_SIZE_CHANGED)
        static_cast<WindowLoop*>(loop)->RedrawAtNewSize();
    return 0;
}

void WindowLoop::RedrawAtNewSize() {
    if (redrawing_)
        return;
    redrawing_ = true;
    Prepare();
    renderer_.RequestRedraw();
    engine_.Frame(0);
    if (renderer_.drew_last_frame())
        window_.Swap();
    redrawing_ = false;
}

// Read afresh before every frame, so the first frame after a resize is laid out for the new
// size rather than showing the old picture stretched.
void WindowLoop::Prepare() {
    screen_ = WindowScreen(window_.window_size(), window_.drawable_size());
    renderer_.SetTarget(screen_.screen_size(), screen_.screen());
    engine_.set_screen_size(screen_.screen_size());
}

void WindowLoop::Handle(const SDL_Event& event) {
    if (after_first_press_ && IsPress(event))
        std::exchange(after_first_press_, nullptr)();
    if (input_.Handle(event, engine_, screen_).redraw)
        renderer_.RequestRedraw();
}

void WindowLoop::PollEvents() {
    SDL_Event event;
    while (SDL_PollEvent(&event))
        Handle(event);
}

void WindowLoop::WaitForEvents(double seconds) {
    const int ms = static_cast<int>(std::ceil(seconds * 1000));
    SDL_Event event;
    if (ms > 0 && SDL_WaitEventTimeout(&event, ms))
        Handle(event);
    PollEvents();
}

SceneActivity WindowLoop::Activity(Clock::time_point frame_end) const {
    SceneActivity activity;
    activity.picture_changed = renderer_.picture_changed();
    activity.touching = input_.touching();
    if (engine_.HasPosted()) {
        activity.next_call_in = 0.0;  // a host's report waits for the next frame
        return activity;
    }
    Scene* scene = engine_.active_scene();
    if (!scene)
        return activity;
    activity.polling = scene->scheduler().HasFrameWaiters();
    if (const auto due_in = scene->scheduler().RealSecondsUntilDue()) {
        const double since_frame = std::chrono::duration<double>(Clock::now() - frame_end).count();
        activity.next_call_in = *due_in - since_frame;
    }
    return activity;
}

void WindowLoop::Step(float seconds, ScreenPicture* capture) {
    PollEvents();
    Prepare();
    if (capture)
        renderer_.RequestRedraw();
    engine_.Frame(seconds);
    if (capture && renderer_.drew_last_frame())
        *capture = renderer_.ReadScreen();
    if (renderer_.drew_last_frame()) {
        window_.Swap();
        heap_.AfterFrame();
    }
}

void WindowLoop::Run() {
    Clock::time_point frame_end = Clock::now();
    while (!engine_.quit_requested()) {
        if (engine_.in_background()) {
            WaitInBackground();
            frame_start_ = Clock::now();  // the time away is no part of the game
            continue;
        }
        if (!started_) {
            PollEvents();
        } else {
            const double since_start =
                std::chrono::duration<double>(Clock::now() - frame_start_).count();
            planned_wait_ = pacer_.WaitSeconds(Activity(frame_end), since_start);
            WaitForEvents(planned_wait_);
        }
        RunFrame();
        frame_end = Clock::now();
    }
}

void WindowLoop::Tick() {
    PollEvents();
    if (engine_.in_background()) {
        frame_start_ = Clock::now();  // the time away is no part of the game
        return;
    }
    RunFrame();
}

void WindowLoop::RunFrame() {
    const bool first = !started_;
    const Clock::time_point start = Clock::now();
    const double elapsed = std::chrono::duration<double>(start - frame_start_).count();
    frame_start_ = start;
    started_ = true;
    Prepare();
    engine_.Frame(first ? 0.0f
                        : static_cast<float>(FramePacer::FrameSeconds(elapsed, planned_wait_)));
    planned_wait_ = 0;  // hosts that tick the loop themselves plan no wait
    if (renderer_.drew_last_frame()) {
        window_.Swap();
        heap_.AfterFrame();
    }
    if (first)
        FirstFrameShown();
}

void WindowLoop::WaitInBackground() {
    SDL_Event event;
    while (engine_.in_background() && !engine_.quit_requested()) {
        if (!SDL_WaitEvent(&event)) {
            engine_.SetInBackground(false);  // better a running game than a spinning loop
            return;
        }
        Handle(event);
    }
}

void WindowLoop::FirstFrameShown() {
    if (after_first_frame_)
        std::exchange(after_first_frame_, nullptr)();
}

bool WindowLoop::RunAndCapture(double seconds, const std::filesystem::path& png) {
    // Frames on the way are run, not drawn: only the last picture is saved.
    renderer_.set_always_draw(true);
    renderer_.set_skip_drawing(true);
    while (engine_.clock().real_time() + 1e-9 < seconds && !engine_.quit_requested()) {
        Step(kCaptureStep);
        FirstFrameShown();
    }
    renderer_.set_skip_drawing(false);
    ScreenPicture picture;
    Step(0, &picture);
    return WritePng(png, picture);
}

}  // namespace fd
