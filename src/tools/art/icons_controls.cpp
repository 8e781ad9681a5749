// Icons of the match screen's buttons and panels.
#include <cmath>
#include <vector>

#include "tools/art/glyphs.h"
#include "tools/art/icon_drawings.h"
#include "tools/art/primitives.h"

namespace fd::art::icons {
namespace {

/// A solid triangle with its tip at `tip`, pointing along `dir` (unit length).
Shape ArrowHead(Vec2 tip, Vec2 dir, float length, float halfWidth) {
    const Vec2 base = tip - dir * length;
    // This is `dir` turned by a quarter and scaled. It is `halfWidth` long only if `dir` has
    // length one; otherwise both length and width of the head are off.
    const Vec2 side{-dir.y * halfWidth, dir.x * halfWidth};
    return Polygon({tip, base + side, base - side});
}

}  // namespace

void Question(Canvas& c) {
    c.Fill(QuestionMark({64, 62}, 104, 0.17f), kWhite);
}

void History(Canvas& c) {
    const Vec2 centre{66, 64};
    const float r = 42;
    // The sweep covers 290 degrees and leaves a gap of 70 on the left, from 145 to 215, for the
    // arrow to point into.
    c.Fill(Arc(centre, r, Deg(215), Deg(505), 11), kWhite);
    const Vec2 end = OnCircle(centre, r, Deg(215));
    // Tangent against the clock, so the arrow says "back in time".
    const Vec2 dir{std::sin(Deg(215)), -std::cos(Deg(215))};
    // The tip lies 10 past the arc's end and the base 14 behind it, so the head covers the blunt
    // end of the stroke.
    c.Fill(ArrowHead(end + dir * 10, dir, 24, 17), kWhite);
    c.Fill(Polyline({{66, 38}, {66, 66}, {84, 78}}, 10), kWhite);
}

void Options(Canvas& c) {
    const Vec2 centre{64, 64};
    std::vector<Shape> parts{Circle(centre, 36)};
    for (int i = 0; i < 8; ++i) {
        // The tooth reaches down to y = 40 while the disc's top is at 28, so 12 units overlap and
        // no gap opens at the curved rim.
        const Shape tooth = RoundedRect({54, 10, 74, 40}, 4);
        parts.push_back(Rotate(tooth, centre, Deg(45.0f * static_cast<float>(i))));
    }
    c.Fill(Subtract(Union(parts), Circle(centre, 15)), kWhite);
}

void Hint(Canvas& c) {
    const Shape bulb =
        Union(Circle({64, 50}, 32), Polygon({{42, 70}, {86, 70}, {78, 90}, {50, 90}}));
    c.Fill(bulb, kWhite);
    // The bulb ends at 90, so gaps of 5 and 4 units separate it and the two base strips, which
    // share its colour.
    c.Fill(RoundedRect({49, 95, 79, 103}, 4), kWhite);
    c.Fill(RoundedRect({53, 107, 75, 116}, 4), kWhite);
    // A glint inside the bulb.
    c.Erase(Arc({64, 50}, 20, Deg(190), Deg(250), 6));
}

void Close(Canvas& c) {
    c.Fill(Line({32, 32}, {96, 96}, 17), kWhite);
    c.Fill(Line({96, 32}, {32, 96}, 17), kWhite);
}

void Check(Canvas& c) {
    c.Fill(Polyline({{24, 66}, {52, 94}, {104, 36}}, 17), kWhite);
}

void Cancel(Canvas& c) {
    const Shape disc = Circle({64, 64}, 48);
    c.Fill(InnerRing(disc, 12), kWhite);
    // The bar's ends lie about 48.1 from the centre, right at the disc's radius of 48, so the cut
    // trims them to the rim.
    c.Fill(Intersect(Line({30, 30}, {98, 98}, 12), disc), kWhite);
}

void Lock(Canvas& c) {
    c.Fill(Arc({64, 50}, 22, Deg(180), Deg(360), 12), kWhite);
    // The legs carry on from the arc's ends at x = 42 and 86 and run 4 units into the body, which
    // starts at 60.
    c.Fill(Line({42, 50}, {42, 64}, 12), kWhite);
    c.Fill(Line({86, 50}, {86, 64}, 12), kWhite);
    c.Fill(RoundedRect({28, 60, 100, 114}, 11), kWhite);
    // The keyhole is erased after the body is filled, since a later fill would close it again.
    c.Erase(Union(Circle({64, 81}, 8), Polygon({{59, 84}, {69, 84}, {72, 100}, {56, 100}})));
}

void Back(Canvas& c) {
    c.Fill(Polyline({{62, 28}, {26, 64}, {62, 100}}, 17), kWhite);
    c.Fill(Line({30, 64}, {102, 64}, 17), kWhite);
}

void Video(Canvas& c) {
    c.Fill(RoundedRect({14, 36, 86, 92}, 12), kWhite);
    // The lens starts at 84, inside the body's edge at 86, so the two join without a seam.
    c.Fill(Polygon({{84, 58}, {114, 40}, {114, 88}, {84, 70}}), kWhite);
    c.Erase(Polygon({{40, 50}, {40, 78}, {64, 64}}));
}

}  // namespace fd::art::icons
