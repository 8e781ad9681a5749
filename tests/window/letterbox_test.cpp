/*
 * Checks how a canvas of fixed proportions is fitted into a window and how points travel between
 * the two. Letterbox takes the window in points, the drawable in pixels and the canvas size; from
 * these come the centred screen rectangle in pixels and the mappings both ways. The first tests
 * pin exact numbers, the last one only that going there and back returns the same point.
 */
#include "platform/sdl/letterbox.h"

#include <gtest/gtest.h>

#include <string>

namespace fd {
namespace {

const Vec2 kPhone{1080, 2340};

// The window is in points and the drawable in pixels; the expected screen is in drawable pixels.
struct BoxCase {
    const char* name;
    Vec2 window;
    Vec2 drawable;
    PixelRect screen;
};

class LetterboxFit : public ::testing::TestWithParam<BoxCase> {};

TEST_P(LetterboxFit, KeepsTheCanvasProportionsCentred) {
    const BoxCase& c = GetParam();
    const PixelRect s = Letterbox(c.window, c.drawable, kPhone).screen();
    EXPECT_EQ(s.x, c.screen.x);
    EXPECT_EQ(s.y, c.screen.y);
    EXPECT_EQ(s.width, c.screen.width);
    EXPECT_EQ(s.height, c.screen.height);
}

// The smaller of the two scales wins. For the square window 1000 / 2340 is below 1000 / 1080, so
// the height fills and the width is 1080 * 1000 / 2340 = 461.5, rounded to 462, with (1000 - 462)
// / 2 = 269 to its left.
INSTANTIATE_TEST_SUITE_P(
    Windows, LetterboxFit,
    ::testing::Values(BoxCase{"SameProportions", {540, 1170}, {540, 1170}, {0, 0, 540, 1170}},
                      // Bars left and right on a square window, above and below on a tall one.
                      BoxCase{"SquareWindow", {1000, 1000}, {1000, 1000}, {269, 0, 462, 1000}},
                      BoxCase{"TallWindow", {540, 1500}, {540, 1500}, {0, 165, 540, 1170}},
                      // A high-density screen draws twice the pixels of its points.
                      BoxCase{"HighDensity", {540, 1170}, {1080, 2340}, {0, 0, 1080, 2340}},
                      // A minimised window has nothing to draw into.
                      BoxCase{"Minimised", {0, 0}, {0, 0}, {0, 0, 0, 0}}),
    [](const auto& param_info) { return std::string(param_info.param.name); });

TEST(Letterbox, WindowPointsMapIntoTheScreenFromItsTopLeft) {
    const Letterbox square({1000, 1000}, {1000, 1000}, kPhone);
    EXPECT_EQ(square.FromWindowPoint({269, 0}), (Vec2{0, 0}));
    // The left bar is taken off: 500 - 269 = 231. The fraction below names the same column, half
    // of 1000 points.
    EXPECT_EQ(square.FromWindowPoint({500, 500}), (Vec2{231, 500}));
    EXPECT_EQ(square.FromWindowFraction({0.5f, 1.0f}), (Vec2{231, 1000}));
    const Letterbox tall({540, 1500}, {540, 1500}, kPhone);
    EXPECT_EQ(tall.FromWindowPoint({10, 165}), (Vec2{10, 0}));
    const Letterbox dense({540, 1170}, {1080, 2340}, kPhone);
    // Two pixels to a point and no bars, so both coordinates double.
    EXPECT_EQ(dense.FromWindowPoint({270, 585}), (Vec2{540, 1170}));
}

TEST(Letterbox, ScreenPointsMapBackToTheWindowPointsThatTouchThem) {
    const struct {
        const char* name;
        Letterbox box;
        Vec2 window_point;
    } cases[] = {
        {"bars left and right", Letterbox({1000, 1000}, {1000, 1000}, kPhone), {500, 500}},
        {"bars above and below", Letterbox({540, 1500}, {540, 1500}, kPhone), {10, 165}},
        {"high density", Letterbox({540, 1170}, {1080, 2340}, kPhone), {270, 585}},
        {"high density with bars", Letterbox({400, 1000}, {800, 2000}, kPhone), {399, 900}},
    };
    for (const auto& c : cases) {
        const Vec2 back = c.box.ToWindowPoint(c.box.FromWindowPoint(c.window_point));
        // The way back divides by what the way there multiplied by, in floats, so a small rounding
        // error is allowed.
        EXPECT_NEAR(back.x, c.window_point.x, 1e-3) << c.name;
        EXPECT_NEAR(back.y, c.window_point.y, 1e-3) << c.name;
    }
}

}  // namespace
}  // namespace fd
