#include <gtest/gtest.h>

#include "platform/sdl/sdl_window.h"

namespace fd {
namespace {

// Without a display SDL picks its invisible driver, and the game would run where no one sees
// it; that driver only counts when asked for by name.
TEST(VideoDriver, TheInvisibleDriversCountOnlyWhenAskedFor) {
    struct Case {
        const char* driver;
        const char* requested;
        bool visible;
    };
    for (const Case& c : {Case{"x11", nullptr, true}, Case{"wayland", "x11", true},
                          Case{"offscreen", nullptr, false}, Case{"offscreen", "x11", false},
                          Case{"offscreen", "offscreen", true}, Case{"dummy", nullptr, false},
                          Case{"OFFSCREEN", "offscreen", true}, Case{nullptr, nullptr, false}}) {
        EXPECT_EQ(IsVisibleVideoDriver(c.driver, c.requested), c.visible)
            << (c.driver ? c.driver : "none") << " asked " << (c.requested ? c.requested : "none");
    }
}

}  // namespace
}  // namespace fd
