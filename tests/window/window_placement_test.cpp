/*
 * Checks how a requested window size becomes a size and a place on a display. Each table row sends
 * its request through WindowPlacement::Of with the same display, then compares the size, the
 * proportions and, where the usable area is known, the position. Fullscreen has its own test
 * because it ignores both the requested size and the usable area.
 */
#include "platform/sdl/window_placement.h"

#include <gtest/gtest.h>

namespace fd {
namespace {

constexpr DesktopRect kDisplay{0, 0, 1280, 1024};
// Its bottom edge is 30 + 994 = 1024, the same as the display's.
constexpr DesktopRect kUsable{0, 30, 1280, 994};  // below a panel 30 points high

struct PlacementCase {
    const char* what;
    WindowRequest request;
    std::optional<DesktopRect> usable;
    int width, height;
};

class WindowPlacementTest : public ::testing::TestWithParam<PlacementCase> {};

TEST_P(WindowPlacementTest, TheWindowFitsTheUsableAreaWithItsShapeKept) {
    const PlacementCase c = GetParam();
    const WindowPlacement p = WindowPlacement::Of(c.request, kDisplay, c.usable);
    EXPECT_EQ(p.width, c.width) << c.what;
    EXPECT_EQ(p.height, c.height) << c.what;
    // Whole numbers cannot keep the shape exactly: 304/914 is 0.3326 where 1000/3000 is 0.3333,
    // hence the tolerance.
    EXPECT_NEAR(static_cast<float>(p.width) / p.height,
                static_cast<float>(c.request.width) / c.request.height, 0.01f)
        << c.what;
    if (c.usable) {
        // Both are optional, so this stops the test before the lines below dereference an empty
        // one.
        ASSERT_TRUE(p.x && p.y) << c.what;
        EXPECT_GE(*p.y, kUsable.y) << c.what;
        EXPECT_LE(*p.y + p.height, kUsable.y + kUsable.height) << c.what;
        EXPECT_GE(*p.x, 0) << c.what;
        EXPECT_LE(*p.x + p.width, kUsable.width) << c.what;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Sizes, WindowPlacementTest,
    ::testing::Values(
        PlacementCase{"a small window stays", {400, 600, false}, kUsable, 400, 600},
        PlacementCase{"the phone shape shrinks", {540, 1170, false}, kUsable, 422, 914},
        PlacementCase{"a size taller than the display", {1000, 3000, false}, kUsable, 304, 914},
        PlacementCase{"no known bounds", {540, 1170, false}, std::nullopt, 540, 1170}));

TEST(WindowPlacement, FullscreenCoversTheWholeDisplay) {
    const WindowPlacement p = WindowPlacement::Of({540, 1170, true}, kDisplay, kUsable);
    EXPECT_EQ(p.x, 0);
    EXPECT_EQ(p.y, 0);
    EXPECT_EQ(p.width, 1280);
    EXPECT_EQ(p.height, 1024);
}

}  // namespace
}  // namespace fd
