#include "platform/render/camera.h"

#include <gtest/gtest.h>

#include <cmath>

namespace fd {
namespace {

float HalfTangent(float degrees) {
    return std::tan(glm::radians(degrees) / 2);
}

// What a camera keeps in view, seen on screens of every shape: on a tall screen the width
// holds the horizontal angle, on a wide one the height holds the vertical angle, and between
// side columns only the middle of a wide screen counts.
TEST(Camera, TheFieldOfViewKeepsTheFramedAnglesInSightOnEveryShape) {
    Camera camera;
    camera.keep_in_view = {30, 25};
    camera.widest_field_of_view = 80;
    camera.side_bands = 0.5f;
    struct Case {
        float aspect;
        float visible_width;  // the screen's width the horizontal angle must fit, in heights
    };
    const Case cases[] = {
        {9.0f / 22, 9.0f / 22},   {9.0f / 16, 9.0f / 16},     {3.0f / 4, 3.0f / 4},
        {4.0f / 3, 4.0f / 3 - 1}, {16.0f / 9, 16.0f / 9 - 1},
    };
    for (const Case& c : cases) {
        const float fov = camera.VerticalFieldOfView(c.aspect);
        const float across = HalfTangent(fov) * c.visible_width;
        EXPECT_GE(across + 1e-5f, HalfTangent(30)) << c.aspect;
        EXPECT_GE(fov + 1e-4f, 25) << c.aspect;
        // The tighter of the two fits exactly: nothing is shown smaller than it need be.
        const bool width_bound = HalfTangent(30) / c.visible_width > HalfTangent(25);
        if (width_bound)
            EXPECT_NEAR(across, HalfTangent(30), 1e-5f) << c.aspect;
        else
            EXPECT_NEAR(fov, 25, 1e-4f) << c.aspect;
    }
}

TEST(Camera, TheFieldOfViewStopsAtItsWidestAndIgnoresBandsThatLeaveNoRoom) {
    Camera camera;
    camera.keep_in_view = {30, 25};
    camera.widest_field_of_view = 70;
    EXPECT_FLOAT_EQ(camera.VerticalFieldOfView(0.2f), 70) << "a very tall screen cuts the sides";
    const float without_bands = camera.VerticalFieldOfView(1.1f);
    camera.side_bands = 0.5f;
    // Just wider than tall: the columns would leave a sliver, so the whole width counts.
    EXPECT_FLOAT_EQ(camera.VerticalFieldOfView(1.1f), without_bands);
    // Nothing to keep: the authored field of view whatever the shape.
    Camera plain;
    plain.field_of_view = 45;
    EXPECT_FLOAT_EQ(plain.VerticalFieldOfView(0.3f), 45);
    EXPECT_FLOAT_EQ(plain.VerticalFieldOfView(2.0f), 45);
}

// On a landscape screen narrower than the interface's full width the columns shrink with the
// interface, so the middle they leave is wider than full-width bands would leave.
TEST(Camera, SideBandsNarrowWithTheInterfaceOnNearlySquareScreens) {
    Camera camera;
    camera.keep_in_view = {30, 25};
    camera.widest_field_of_view = 80;
    camera.side_bands = 0.5f;
    camera.side_bands_full_aspect = 16.0f / 9;
    struct Case {
        float aspect;
        float visible_width;
    };
    const Case cases[] = {
        {5.0f / 4, 5.0f / 4 * (1 - 9.0f / 16)},
        {4.0f / 3, 4.0f / 3 * (1 - 9.0f / 16)},
        {16.0f / 9, 16.0f / 9 - 1},
        {2.0f, 2.0f - 1},
    };
    for (const Case& c : cases) {
        const float across = HalfTangent(camera.VerticalFieldOfView(c.aspect)) * c.visible_width;
        EXPECT_NEAR(across, HalfTangent(30), 1e-5f) << c.aspect;
    }
}

}  // namespace
}  // namespace fd
