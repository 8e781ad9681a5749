#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include "platform/input.h"
#include "platform/sdl/window_screen.h"
#include "platform/ui/ui_event_system.h"

union SDL_Event;

namespace fd {

class Engine;

/// Feeds a window's SDL events to the engine. The mouse acts as one finger and SDL's finger
/// events as real multi-touch; each press, move and release also goes to the user-interface
/// event system. Escape and the Android back key press back; closing the window quits.
class SdlInput {
  public:
    /// What one event asked of the window loop.
    struct Effect {
        bool redraw = false;  // the window was uncovered or resized
    };

    /// Handles one event, mapping positions through `screen`.
    Effect Handle(const SDL_Event& event, Engine& engine, const WindowScreen& screen);
    /// Whether a finger (or mouse button) is down.
    bool touching() const { return !down_.empty(); }

  private:
    void Down(Engine& engine, int id, Vec2 point);
    void Moved(Engine& engine, int id, Vec2 point);
    void Up(Engine& engine, int id, Vec2 point);
    void Publish(Engine& engine) const;
    int FingerId(std::int64_t finger, bool create);
    void HandleMouse(const SDL_Event& event, Engine& engine, const WindowScreen& screen);
    void HandleFinger(const SDL_Event& event, Engine& engine, const WindowScreen& screen);
    void CancelAll(Engine& engine);

    UiEventSystem ui_;
    std::vector<Touch> down_;  // in the order they came down
    std::map<std::int64_t, int> fingers_;
    int next_finger_ = 1;  // the mouse is touch 0
};

}  // namespace fd
