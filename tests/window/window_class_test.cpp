#include <fstream>
#include <string>

#include "window_harness.h"

// Xlib's macros (None, Bool, Status) clash with test framework names, so it comes last.
#include <SDL.h>
#include <SDL_syswm.h>
#include <X11/Xutil.h>

namespace fd {
namespace {

// The value of `key` in the desktop entry, empty when it has none.
std::string DesktopEntryValue(const std::string& key) {
    std::ifstream file(FACEDOWN_DESKTOP_FILE);
    for (std::string line; std::getline(file, line);) {
        if (line.starts_with(key + "="))
            return line.substr(key.size() + 1);
    }
    return {};
}

using WindowClassTest = testing::WindowHarness;

// The desktop groups the window under the game's launcher and icon only when its class is the
// one the desktop entry names.
TEST_F(WindowClassTest, TheWindowsClassIsTheOneTheDesktopEntryNames) {
    const std::string expected = DesktopEntryValue("StartupWMClass");
    ASSERT_FALSE(expected.empty()) << "no StartupWMClass in " << FACEDOWN_DESKTOP_FILE;
    SDL_SysWMinfo info;
    OpenX11(info, "reading the class back");
    if (IsSkipped() || HasFailure())
        return;
    XClassHint hint{};
    ASSERT_NE(XGetClassHint(info.info.x11.display, info.info.x11.window, &hint), 0);
    const std::string name = hint.res_name ? hint.res_name : "";
    const std::string window_class = hint.res_class ? hint.res_class : "";
    XFree(hint.res_name);
    XFree(hint.res_class);
    EXPECT_EQ(window_class, expected);
    EXPECT_EQ(name, expected);
}

}  // namespace
}  // namespace fd
