#include <cstdlib>
#include <string>

#include "scoped_variable.h"
#include "window_harness.h"

// Xlib's macros (None, Bool, Status) clash with test framework names, so it comes last.
#include <SDL.h>
#include <SDL_syswm.h>
#include <X11/Xutil.h>
#include <X11/keysym.h>

namespace fd {
namespace {

using ComposeTableTest = testing::WindowHarness;

struct EnvironmentCase {
    const char* name;
    const char* before;  // null: unset
};

const EnvironmentCase kEnvironments[] = {{"unset", nullptr},
                                         {"playersTable", "/home/player/.XCompose"}};

// One window a process: Xvfb resets itself when its last client leaves, and a second window
// opened then may find no display.
struct ComposeEnvironmentTest : ::testing::TestWithParam<EnvironmentCase> {};

// The empty table is for the game's own connection: programs it starts later (the browser)
// find the environment as the player left it.
TEST_P(ComposeEnvironmentTest, OpeningTheWindowLeavesTheEnvironmentAsItWas) {
    const char* before = GetParam().before;
    const testing::ScopedVariable variable("XCOMPOSEFILE", before);
    WindowOptions options;
    options.hidden = true;
    std::string error;
    const auto window = SdlWindow::Open(options, &error);
    if (!window)
        GTEST_SKIP() << "no display: " << error;
    const char* after = std::getenv("XCOMPOSEFILE");
    EXPECT_EQ(after ? std::string(after) : "unset", before ? std::string(before) : "unset");
}

INSTANTIATE_TEST_SUITE_P(Environments, ComposeEnvironmentTest, ::testing::ValuesIn(kEnvironments),
                         [](const auto& shown) { return std::string(shown.param.name); });

// The input method then composes nothing, but it must still pass keys and their text on.
TEST_F(ComposeTableTest, AKeyPressedOnTheDisplayStillReachesTheGameWithItsText) {
    const testing::ScopedVariable variable("XCOMPOSEFILE", nullptr);
    SDL_SysWMinfo info;
    OpenX11(info, "sending a key");
    if (IsSkipped() || HasFailure())
        return;
    Display* display = info.info.x11.display;
    XKeyEvent key{};
    key.type = KeyPress;
    key.display = display;
    key.window = info.info.x11.window;
    key.root = DefaultRootWindow(display);
    key.time = CurrentTime;
    key.same_screen = True;
    key.keycode = XKeysymToKeycode(display, XK_a);
    XEvent event{};
    event.xkey = key;
    ASSERT_NE(XSendEvent(display, key.window, True, KeyPressMask, &event), 0);
    XSync(display, False);
    bool pressed = false;
    std::string text;
    SDL_Event e;
    for (int i = 0; i < 100 && (!pressed || text.empty()); ++i) {
        SDL_PumpEvents();
        while (SDL_PollEvent(&e)) {
            if (e.type == SDL_KEYDOWN && e.key.keysym.sym == SDLK_a)
                pressed = true;
            if (e.type == SDL_TEXTINPUT)
                text += e.text.text;
        }
    }
    EXPECT_TRUE(pressed);
    EXPECT_EQ(text, "a");
}

}  // namespace
}  // namespace fd
