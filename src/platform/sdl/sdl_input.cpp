/*
 * Translates SDL events into engine input. Mouse and finger events are reduced to an id and a
 * screen point and go through Down, Moved or Up, which update the list of touches, publish the
 * whole list to the engine and then tell the user-interface event system, so its handlers find the
 * input already current. Losing focus or entering the background drops all touches at once.
 */
#include "platform/sdl/sdl_input.h"

#include <algorithm>

#include <SDL.h>

#include "platform/engine.h"

namespace fd {
namespace {

constexpr int kMouseTouch = 0;

// Key repeats are ignored, so holding the key down presses back once.
bool IsBackKey(const SDL_KeyboardEvent& key) {
    return !key.repeat && (key.keysym.scancode == SDL_SCANCODE_ESCAPE ||
                           key.keysym.scancode == SDL_SCANCODE_AC_BACK);
}

}  // namespace

void SdlInput::Publish(Engine& engine) const {
    engine.input().SetTouches(down_);
}

void SdlInput::Down(Engine& engine, int id, Vec2 point) {
    // An id is listed once at most: a second press without a release replaces the first and moves
    // to the end.
    std::erase_if(down_, [id](const Touch& t) { return t.id == id; });
    down_.push_back({id, point});
    Publish(engine);
    ui_.Press(engine, id, point);
}

void SdlInput::Moved(Engine& engine, int id, Vec2 point) {
    // A move without a known press is dropped, such as a drag that goes on after CancelAll has
    // emptied the list.
    auto it = std::find_if(down_.begin(), down_.end(), [id](const Touch& t) { return t.id == id; });
    if (it == down_.end())
        return;
    it->position = point;
    Publish(engine);
    ui_.Move(engine, id, point);
}

void SdlInput::Up(Engine& engine, int id, Vec2 point) {
    std::erase_if(down_, [id](const Touch& t) { return t.id == id; });
    Publish(engine);
    ui_.Release(engine, id, point);
}

void SdlInput::CancelAll(Engine& engine) {
    down_.clear();
    // Forgetting the ids makes later motion or release of these fingers count as unknown until
    // they are pressed again.
    fingers_.clear();
    Publish(engine);
    ui_.CancelAll(engine);
}

// Maps SDL's finger id to a small one, or gives -1 for an unknown finger unless `create` is set.
// Numbers are not reused: a finger that gets 1, lifts and comes down again gets 2.
int SdlInput::FingerId(std::int64_t finger, bool create) {
    if (auto it = fingers_.find(finger); it != fingers_.end())
        return it->second;
    if (!create)
        return -1;
    return fingers_[finger] = next_finger_++;
}

void SdlInput::HandleMouse(const SDL_Event& e, Engine& engine, const WindowScreen& screen) {
    if (e.type == SDL_MOUSEMOTION) {
        // SDL also reports touches as mouse events under this id; taking them would count a finger
        // twice. Motion without the left button is hovering and is ignored.
        if (e.motion.which != SDL_TOUCH_MOUSEID && (e.motion.state & SDL_BUTTON_LMASK))
            Moved(engine, kMouseTouch, screen.FromWindowPoint({e.motion.x, e.motion.y}));
        return;
    }
    const SDL_MouseButtonEvent& b = e.button;
    if (b.which == SDL_TOUCH_MOUSEID || b.button != SDL_BUTTON_LEFT)
        return;
    const Vec2 point = screen.FromWindowPoint({b.x, b.y});
    if (e.type == SDL_MOUSEBUTTONDOWN)
        Down(engine, kMouseTouch, point);
    else
        Up(engine, kMouseTouch, point);
}

void SdlInput::HandleFinger(const SDL_Event& e, Engine& engine, const WindowScreen& screen) {
    const SDL_TouchFingerEvent& f = e.tfinger;
    const Vec2 point = screen.FromWindowFraction({f.x, f.y});
    const int id = FingerId(f.fingerId, e.type == SDL_FINGERDOWN);
    if (id < 0)
        return;
    if (e.type == SDL_FINGERDOWN) {
        Down(engine, id, point);
    } else if (e.type == SDL_FINGERMOTION) {
        Moved(engine, id, point);
    } else {
        // The mapping goes, but `id` was looked up before and still names the touch for Up.
        fingers_.erase(f.fingerId);
        Up(engine, id, point);
    }
}

SdlInput::Effect SdlInput::Handle(const SDL_Event& e, Engine& engine, const WindowScreen& screen) {
    Effect effect;
    switch (e.type) {
        case SDL_QUIT:
            engine.Quit();
            break;
        case SDL_KEYDOWN:
            if (IsBackKey(e.key))
                engine.input().PressBack();
            break;
        case SDL_MOUSEMOTION:
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            HandleMouse(e, engine, screen);
            break;
        case SDL_MOUSEWHEEL:
            // A flipped wheel reports the opposite sign, so negating it gives both settings the
            // same direction.
            engine.input().TurnWheel(
                e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -e.wheel.preciseY : e.wheel.preciseY);
            break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP:
            HandleFinger(e, engine, screen);
            break;
        case SDL_APP_WILLENTERBACKGROUND:
            CancelAll(engine);
            engine.SetInBackground(true);
            break;
        case SDL_APP_DIDENTERFOREGROUND:
            engine.SetInBackground(false);
            effect.redraw = true;
            break;
        case SDL_WINDOWEVENT:
            // The release may never reach a window without focus, which would leave a touch stuck
            // down.
            if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST)
                CancelAll(engine);
            effect.redraw = e.window.event == SDL_WINDOWEVENT_EXPOSED ||
                            e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED ||
                            e.window.event == SDL_WINDOWEVENT_RESTORED;
            break;
        default:
            break;
    }
    return effect;
}

}  // namespace fd
