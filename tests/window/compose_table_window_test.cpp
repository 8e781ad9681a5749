#include <cstdlib>
#include <optional>
#include <string>

#include "window_harness.h"

// Xlib's macros (None, Bool, Status) clash with test framework names, so it comes last.
#include <SDL.h>
#include <SDL_syswm.h>
#include <X11/Xutil.h>
#include <X11/keysym.h>

namespace fd {
namespace {

// Sets or clears a variable for one test, and puts back what was there.
class ScopedVariable {
  public:
    ScopedVariable(const char* name, const char* value) : name_(name) {
        if (const char* was = std::getenv(name))
            was_ = was;
        if (value)
            setenv(name, value, 1);
        else
            unsetenv(name);
    }
    ~ScopedVariable() {
        if (was_)
            setenv(name_, was_->c_str(), 1);
        else
            unsetenv(name_);
    }
    ScopedVariable(const ScopedVariable&) = delete;
    ScopedVariable& operator=(const ScopedVariable&) = delete;

  private:
    const char* name_;
    std::optional<std::string> was_;
};

using ComposeTableTest = testing::WindowHarness;

TEST_F(ComposeTableTest, TheWindowLeavesTheComposeTableUnreadUnlessThePlayerNamesOne) {
    struct Case {
        const char* set;
        std::string read;
    };
    const Case cases[] = {{nullptr, kNoComposeTable},
                          {"/home/player/.XCompose", "/home/player/.XCompose"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.set ? c.set : "unset");
        const ScopedVariable variable("XCOMPOSEFILE", c.set);
        WindowOptions options;
        options.hidden = true;
        std::string error;
        const auto window = SdlWindow::Open(options, &error);
        if (!window)
            GTEST_SKIP() << "no display: " << error;
        const char* read = std::getenv("XCOMPOSEFILE");
        EXPECT_EQ(read ? std::string(read) : "", c.read);
    }
}

// The input method then composes nothing, but it must still pass keys and their text on.
TEST_F(ComposeTableTest, AKeyPressedOnTheDisplayStillReachesTheGameWithItsText) {
    const ScopedVariable variable("XCOMPOSEFILE", nullptr);
    Open(270, 585);
    if (IsSkipped())
        return;
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    ASSERT_TRUE(SDL_GetWindowWMInfo(window->native(), &info)) << SDL_GetError();
    if (info.subsystem != SDL_SYSWM_X11)
        GTEST_SKIP() << "keys are only sent to an X11 window";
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
