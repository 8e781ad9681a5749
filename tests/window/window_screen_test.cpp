/*
 * Checks the mapping between window points and the pixels drawn into, built from the sizes of
 * both. The screen rectangle is tested first, then points and fractions going to pixels, then the
 * way back. Ordinary, high-density and minimised windows are covered, the last with both sizes
 * zero.
 */
#include "platform/sdl/window_screen.h"

#include <gtest/gtest.h>

namespace fd {
namespace {

TEST(WindowScreen, FillsTheDrawableAtAnyProportions) {
    struct Case {
        Vec2 window, drawable;
        PixelRect screen;
    };
    const Case cases[] = {
        {{540, 1170}, {540, 1170}, {0, 0, 540, 1170}},
        {{1000, 600}, {1000, 600}, {0, 0, 1000, 600}},
        // A high-density screen draws twice the pixels of its points.
        {{540, 1170}, {1080, 2340}, {0, 0, 1080, 2340}},
        // A minimised window has nothing to draw into.
        {{0, 0}, {0, 0}, {0, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        const PixelRect s = WindowScreen(c.window, c.drawable).screen();
        EXPECT_EQ(s.x, 0);
        EXPECT_EQ(s.y, 0);
        EXPECT_EQ(s.width, c.screen.width) << c.window.x << "x" << c.window.y;
        EXPECT_EQ(s.height, c.screen.height) << c.window.x << "x" << c.window.y;
    }
}

TEST(WindowScreen, WindowPointsAndFractionsMapToScreenPixelsFromTheTopLeft) {
    const WindowScreen wide({1000, 600}, {1000, 600});
    EXPECT_EQ(wide.FromWindowPoint({0, 0}), (Vec2{0, 0}));
    EXPECT_EQ(wide.FromWindowPoint({500, 300}), (Vec2{500, 300}));
    // A fraction is of the whole window, with y growing downwards: 0.5 of 1000 is 500, and 1.0 of
    // 600 is the bottom edge.
    EXPECT_EQ(wide.FromWindowFraction({0.5f, 1.0f}), (Vec2{500, 600}));
    const WindowScreen dense({540, 1170}, {1080, 2340});
    EXPECT_EQ(dense.FromWindowPoint({270, 585}), (Vec2{540, 1170}));
    EXPECT_EQ(dense.FromWindowFraction({1, 1}), (Vec2{1080, 2340}));
}

// The minimised case has to return {3, 4} unchanged, though a plain ratio of its sizes would be
// 0/0.
TEST(WindowScreen, ScreenPointsMapBackToTheWindowPointsThatTouchThem) {
    const struct {
        const char* name;
        WindowScreen screen;
        Vec2 window_point;
    } cases[] = {
        {"same density", WindowScreen({1000, 600}, {1000, 600}), {500, 300}},
        {"high density", WindowScreen({390, 844}, {780, 1688}), {271.5f, 585.25f}},
        {"minimised", WindowScreen({0, 0}, {0, 0}), {3, 4}},
    };
    for (const auto& c : cases) {
        const Vec2 back = c.screen.ToWindowPoint(c.screen.FromWindowPoint(c.window_point));
        // The tolerance leaves no room for rounding to whole pixels: 585.25 points is pixel
        // 1170.5, and 1170 or 1171 would come back as 585 or 585.5.
        EXPECT_NEAR(back.x, c.window_point.x, 1e-3) << c.name;
        EXPECT_NEAR(back.y, c.window_point.y, 1e-3) << c.name;
    }
}

}  // namespace
}  // namespace fd
