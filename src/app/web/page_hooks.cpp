#include "app/web/page_hooks.h"

#include <emscripten.h>

#include <cstdio>
#include <string>

#include "app/windowed_game.h"
#include "platform/scene.h"
#include "platform/settings_store.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas_layout.h"
#include "platform/ui/text_label.h"

namespace fd {
namespace {

WindowedGame*& Connected() {
    static WindowedGame* game = nullptr;
    return game;
}

SceneObject* Find(const char* path) {
    WindowedGame* game = Connected();
    Scene* scene = game ? game->engine().active_scene() : nullptr;
    return scene && path ? scene->FindPath(path) : nullptr;
}

// The centre of a shown interface object, as a point of the page (CSS pixels from the canvas's
// top left); empty when it is not on the screen or, for a button, would not take a tap.
std::string Locate(const char* path) {
    SceneObject* object = Find(path);
    if (!object || !object->active_in_hierarchy())
        return {};
    WindowLoop& loop = Connected()->loop();
    const Vec2 screen = loop.screen().screen_size();
    for (const UiNode& node : CanvasLayout::Build(object->scene(), screen)) {
        if (node.object != object)
            continue;
        const Button* button = object->GetComponent<Button>();
        if (button && (!button->interactable || !node.interactable))
            return {};
        const Vec2 up = CanvasLayout::ToScreen(node, node.size * 0.5f);
        const Vec2 page = loop.screen().ToWindowPoint({up.x, screen.y - up.y});
        char text[64];
        std::snprintf(text, sizeof text, "%.1f %.1f", page.x, page.y);
        return text;
    }
    return {};
}

const char* Answer(std::string text) {
    static std::string answer;
    answer = std::move(text);
    return answer.c_str();
}

}  // namespace

void ConnectPageHooks(WindowedGame* game) {
    Connected() = game;
}

}  // namespace fd

extern "C" {

/// The active scene's name, or the empty text before the game starts.
EMSCRIPTEN_KEEPALIVE const char* facedown_scene() {
    fd::WindowedGame* game = fd::Connected();
    const fd::Scene* scene = game ? game->engine().active_scene() : nullptr;
    return fd::Answer(scene ? scene->name() : std::string());
}

/// Where to touch the object at `path`: "X Y" in CSS pixels, or empty when it is not shown.
EMSCRIPTEN_KEEPALIVE const char* facedown_locate(const char* path) {
    return fd::Answer(fd::Locate(path));
}

/// The text of the label at `path`, or empty.
EMSCRIPTEN_KEEPALIVE const char* facedown_text(const char* path) {
    fd::SceneObject* object = fd::Find(path);
    const auto* label = object ? object->GetComponent<fd::TextLabel>() : nullptr;
    return fd::Answer(label ? label->text : std::string());
}

/// A stored integer key (0 when missing).
EMSCRIPTEN_KEEPALIVE int facedown_read_int(const char* key) {
    return fd::Connected() && key ? fd::Settings().ReadInt(key) : 0;
}

/// A stored text key (empty when missing).
EMSCRIPTEN_KEEPALIVE const char* facedown_read_text(const char* key) {
    return fd::Answer(fd::Connected() && key ? fd::Settings().ReadString(key) : std::string());
}

/// Draws every frame, changed or not, while `on` is "1": frame-time measurements compare it with
/// the desktop's benchmark, which draws every frame too. Nothing the player sees changes.
EMSCRIPTEN_KEEPALIVE void facedown_always_draw(const char* on) {
    if (fd::WindowedGame* game = fd::Connected())
        game->renderer().set_always_draw(on && std::string(on) == "1");
}
}
