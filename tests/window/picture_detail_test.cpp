#include "platform/gl/picture_detail.h"

#include <gtest/gtest.h>
#include <glm/gtc/matrix_transform.hpp>

#include <cmath>

#include "platform/gl/ui_vertex.h"

namespace fd {
namespace {

// A quad whose corners sit at `corners`, its picture running 0..1 from the first corner along
// the second and fourth.
struct QuadCase {
    const char* what;
    Vec2 corners[4];
    float u;
    float v;
};

TEST(PictureDetailTest, AQuadsDetailIsTheLargestChangeOfEachPictureCoordinateOverAPixel) {
    const float s = std::sqrt(0.5f);
    const QuadCase cases[] = {
        {"upright, 100 by 50 pixels", {{0, 0}, {100, 0}, {100, 50}, {0, 50}}, 0.01f, 0.02f},
        {"mirrored", {{100, 0}, {0, 0}, {0, 50}, {100, 50}}, 0.01f, 0.02f},
        // Turned an eighth: a pixel's step across changes u by cos 45 of a side of 100.
        {"turned 45 degrees",
         {{0, 0}, {100 * s, 100 * s}, {0, 200 * s}, {-100 * s, 100 * s}},
         s / 100,
         s / 100},
        {"a quarter turn swaps the axes", {{0, 0}, {0, 100}, {-50, 100}, {-50, 0}}, 0.01f, 0.02f},
    };
    const Vec2 uvs[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    for (const QuadCase& c : cases) {
        UiVertex q[4] = {};
        for (int i = 0; i < 4; ++i) {
            q[i].position = c.corners[i];
            q[i].uv = uvs[i];
        }
        const PictureDetail d = QuadDetail(q);
        EXPECT_NEAR(d.u, c.u, 1e-5f) << c.what;
        EXPECT_NEAR(d.v, c.v, 1e-5f) << c.what;
    }
    UiVertex flat[4] = {};
    EXPECT_TRUE(std::isinf(QuadDetail(flat).u)) << "a quad of no area samples nothing";
}

TEST(PictureDetailTest, OnlyAPictureDrawnAtHalfItsSizeOrLessWithEvenSidesLeavesItsLargestLevel) {
    const struct {
        const char* what;
        PictureDetail detail;
        int width, height;
        bool leaves;
    } cases[] = {
        {"a 256 picture over 100 pixels", {0.01f, 0.01f}, 256, 320, true},
        {"over 125 pixels: the level is still sampled", {0.008f, 0.008f}, 256, 256, false},
        {"finer across, coarse enough down", {0.002f, 0.01f}, 256, 320, true},
        {"odd sides do not halve exactly", {0.05f, 0.05f}, 255, 320, false},
        {"drawn at its size", {1 / 256.0f, 1 / 256.0f}, 256, 256, false},
        {"every detail asked for", {}, 256, 256, false},
        {"too small to halve", {1, 1}, 1, 1, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(LeavesLargestLevel(c.detail, c.width, c.height), c.leaves) << c.what;
}

TEST(PictureDetailTest, AFaceIsMeasuredWhereItIsSampledFinestAndNotAtAllFromBehindTheEye) {
    // A unit face 4 units in front of an eye with a 90 degree view on a 400 pixel square: it
    // spans 400 / 8 = 50 pixels, so a picture coordinate changes by 1/50 a pixel, less the
    // margin for perspective.
    const glm::mat4 clip = glm::perspective(glm::radians(90.0f), 1.0f, 0.1f, 100.0f) *
                           glm::translate(glm::mat4(1), Vec3{0, 0, -4});
    const PictureFace face{{0, 0, 0}, {0.5f, 0, 0}, {0, 0.5f, 0}};
    const PictureDetail straight = FaceDetail(clip, face, 400, 400);
    EXPECT_NEAR(straight.u, 1 / 50.0f / 1.5f, 1e-4f);
    EXPECT_NEAR(straight.v, straight.u, 1e-6f);
    // Tilted away, its near edge is sampled finer than its middle.
    const glm::mat4 tilted = clip * glm::rotate(glm::mat4(1), glm::radians(60.0f), Vec3{1, 0, 0});
    const PictureDetail away = FaceDetail(tilted, face, 400, 400);
    EXPECT_LT(away.u, straight.u);
    const glm::mat4 behind = glm::perspective(glm::radians(90.0f), 1.0f, 0.1f, 100.0f) *
                             glm::translate(glm::mat4(1), Vec3{0, 0, 4});
    EXPECT_EQ(FaceDetail(behind, face, 400, 400).u, 0) << "anything may be seen";
}

}  // namespace
}  // namespace fd
