// Icons of the question categories.
#include <vector>

#include "tools/art/icon_drawings.h"
#include "tools/art/primitives.h"

namespace fd::art::icons {
namespace {

/// The eye shape of two overlapping circles: pointed at the corners, `halfWidth` by `halfHeight`.
Shape Almond(Vec2 centre, float halfWidth, float halfHeight) {
    // The circles' radius and offset that meet at the corners and reach the given height.
    const float r = (halfWidth * halfWidth + halfHeight * halfHeight) / (2 * halfHeight);
    const float k = r - halfHeight;
    return Intersect(Circle({centre.x, centre.y + k}, r), Circle({centre.x, centre.y - k}, r));
}

}  // namespace

void CategoryHair(Canvas& c) {
    // Long hair round a face that a swept fringe crosses; a gap cut round the face lets the two
    // read as separate shapes in one colour.
    const Shape fall = Grow(Polygon({{30, 50}, {98, 50}, {108, 104}, {20, 104}}), 10);
    const Shape hair = Union(Ellipse({64, 50}, 44, 40), fall);
    std::vector<Vec2> hairline = CurvePoints({30, 70}, {46, 40}, {100, 62}, 12);
    hairline.push_back({100, 0});
    hairline.push_back({30, 0});
    const Shape face = Subtract(Ellipse({64, 76}, 28, 34), Polygon(std::move(hairline)));
    c.Fill(hair, kWhite);
    c.Erase(Grow(face, 6));
    c.Fill(face, kWhite);
}

void CategoryEyes(Canvas& c) {
    const Vec2 centre{64, 66};
    const Shape eye = Almond(centre, 54, 32);
    c.Fill(InnerRing(eye, 9), kWhite);
    c.Fill(Intersect(Circle(centre, 21), eye), kWhite);
    c.Erase(Circle(centre, 8));
    c.Fill(Circle({centre.x + 9, centre.y - 9}, 4), kWhite);
}

void CategoryAccessories(Canvas& c) {
    for (float x : {34.0f, 94.0f}) {
        c.Fill(InnerRing(Circle({x, 70}, 24), 9), kWhite);
    }
    c.Fill(Arc({64, 70}, 11, Deg(200), Deg(340), 8), kWhite);
    c.Fill(Polyline({{11, 64}, {6, 44}}, 8), kWhite);
    c.Fill(Polyline({{117, 64}, {122, 44}}, 8), kWhite);
}

void CategoryOther(Canvas& c) {
    // A face with a moustache: beard, moustache and skin are all questions about the face.
    const Vec2 centre{64, 64};
    c.Fill(InnerRing(Circle(centre, 54), 9), kWhite);
    c.Fill(Circle({46, 52}, 7), kWhite);
    c.Fill(Circle({82, 52}, 7), kWhite);
    const Shape moustache = Union({Rotate(Ellipse({52, 84}, 14, 7.5f), {52, 84}, Deg(-14)),
                                   Rotate(Ellipse({76, 84}, 14, 7.5f), {76, 84}, Deg(14)),
                                   Arc({37, 78}, 6, Deg(60), Deg(200), 5.5f),
                                   Arc({91, 78}, 6, Deg(-20), Deg(120), 5.5f)});
    c.Fill(moustache, kWhite);
}

}  // namespace fd::art::icons
