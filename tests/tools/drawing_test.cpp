#include <gtest/gtest.h>

#include "tools/art/canvas.h"
#include "tools/art/primitives.h"

namespace fd::art {
namespace {

const Rgba kRed{1, 0, 0, 1};

TEST(Canvas, EdgePixelsAreCoveredInProportion) {
    // The edge at x = 10.5 runs through the middle of pixel column 10.
    struct Case {
        float scale;
        int column;
        float alpha;
    };
    for (const Case& c : {Case{1, 9, 1}, Case{1, 10, 0.5f}, Case{1, 11, 0}, Case{2, 20, 1},
                          Case{2, 21, 0}, Case{0.5f, 5, 0.25f}}) {
        Canvas canvas(32, 32, c.scale);
        canvas.Fill(RoundedRect({0, 0, 10.5f, 64}, 0), kRed);
        EXPECT_NEAR(canvas.At(c.column, 3).a, c.alpha, 0.02f)
            << "scale " << c.scale << ", column " << c.column;
    }
}

TEST(Canvas, ViewFramesAnyPartOfTheDesign) {
    // The design square from (100, 40) to (110, 50), seen from (95, 40) at 2 pixels a unit.
    Canvas canvas(32, 32);
    canvas.SetView({95, 40}, 2);
    canvas.Fill(RoundedRect({100, 40, 110, 50}, 0), kRed);
    EXPECT_EQ(canvas.At(9, 5).a, 0.0f);
    EXPECT_EQ(canvas.At(10, 0).a, 1.0f);
    EXPECT_EQ(canvas.At(29, 19).a, 1.0f);
    EXPECT_EQ(canvas.At(30, 5).a, 0.0f);
    EXPECT_EQ(canvas.At(15, 20).a, 0.0f);
}

TEST(Canvas, BlendsOverWhatIsThereAndErases) {
    Canvas canvas(8, 8);
    canvas.Clear({0, 0, 1, 1});
    canvas.Fill(RoundedRect({0, 0, 8, 8}, 0), Rgba{1, 0, 0, 0.5f});
    const Rgba mixed = canvas.At(4, 4);
    EXPECT_NEAR(mixed.r, 0.5f, 0.01f);
    EXPECT_NEAR(mixed.b, 0.5f, 0.01f);
    EXPECT_NEAR(mixed.a, 1.0f, 0.01f);

    canvas.Erase(Circle({4, 4}, 2));
    EXPECT_EQ(canvas.At(4, 4).a, 0.0f);
    EXPECT_EQ(canvas.At(0, 0).a, 1.0f);
}

TEST(Canvas, ShapesOutsideThePictureAreClipped) {
    Canvas canvas(4, 4);
    canvas.Fill(Circle({-50, -50}, 73), kRed);
    canvas.Fill(Circle({200, 200}, 10), kRed);
    EXPECT_EQ(canvas.At(0, 0).a, 1.0f);
    EXPECT_EQ(canvas.At(3, 3).a, 0.0f);
    EXPECT_EQ(canvas.At(-1, 99).a, 0.0f);  // reading off the picture gives transparent
}

TEST(Shapes, InsideAndOutsideAgreeWithTheGeometry) {
    // A concave arrow: its notch is outside although it is inside the bounding box.
    const Shape arrow = Polygon({{0, 0}, {10, 5}, {0, 10}, {4, 5}});
    EXPECT_LT(arrow.Distance({6, 5}), 0);
    EXPECT_GT(arrow.Distance({2, 5}), 0);

    const Shape ring = InnerRing(Circle({0, 0}, 10), 2);
    EXPECT_LT(ring.Distance({9, 0}), 0);
    EXPECT_GT(ring.Distance({5, 0}), 0);

    // A quarter arc from 0 to 90 degrees, clockwise on screen: right, then down.
    const Shape arc = Arc({0, 0}, 10, 0, Deg(90), 2);
    EXPECT_LT(arc.Distance({7.07f, 7.07f}), 0);
    EXPECT_GT(arc.Distance({7.07f, -7.07f}), 0);

    const Shape turned = Rotate(RoundedRect({-10, -1, 10, 1}, 0), {0, 0}, Deg(90));
    EXPECT_LT(turned.Distance({0, 8}), 0);
    EXPECT_GT(turned.Distance({8, 0}), 0);

    EXPECT_NEAR(Ellipse({0, 0}, 20, 5).Distance({20, 0}), 0, 1e-4f);
    EXPECT_NEAR(Ellipse({0, 0}, 20, 5).Distance({0, -5}), 0, 1e-4f);
}

}  // namespace
}  // namespace fd::art
