#include "tools/art/coin_painter.h"

#include <vector>

#include "tools/art/primitives.h"

namespace fd::art {
namespace {

constexpr Vec2 kCentre{128, 128};
const Rgba kRim = Hex(0xB7832A);
const Rgba kDeep = Hex(0x9A6A12);
const Rgba kRaised = Hex(0xFFEB9A);

/// Draws `emblem` as if struck into the metal: a shadow below right, a bright face on top.
void Emboss(Canvas& canvas, const Shape& emblem) {
    canvas.Fill(Translate(emblem, {3, 4}), WithAlpha(kDeep, 0.9f));
    canvas.Fill(Translate(emblem, {-1.5f, -1.5f}), Rgba{1, 0.97f, 0.8f, 0.8f});
    canvas.Fill(emblem, RadialGradient({100, 90}, 150, kRaised, Hex(0xF2C24E)));
}

void Blank(Canvas& canvas) {
    canvas.Fill(Circle(kCentre, 127), Darker(kRim, 0.15f));
    canvas.Fill(Circle(kCentre, 122), LinearGradient({40, 30}, Hex(0xF3C650), {220, 230}, kRim));
    canvas.Fill(Circle(kCentre, 110), RadialGradient({105, 95}, 170, Hex(0xFFE68C), Hex(0xD99E2B)));
    canvas.Fill(InnerRing(Circle(kCentre, 104), 3), WithAlpha(kDeep, 0.6f));
    for (int i = 0; i < 36; ++i) {
        canvas.Fill(Circle(OnCircle(kCentre, 95, Deg(10.0f * static_cast<float>(i))), 2.6f),
                    WithAlpha(kDeep, 0.55f));
    }
}

/// Appends the curve from `a` to `b` pulled towards `control`, without repeating `a`.
void Curve(std::vector<Vec2>& points, Vec2 a, Vec2 control, Vec2 b) {
    const std::vector<Vec2> curve = CurvePoints(a, control, b, 6);
    points.insert(points.end(), curve.begin() + 1, curve.end());
}

Shape Profile() {
    // A head facing right: forehead, nose, lips and chin as one line down the face, then the
    // neck and a bust cut off in a curve, then back up the nape.
    std::vector<Vec2> face{{138, 68}};
    Curve(face, {138, 68}, {162, 74}, {165, 100});
    Curve(face, {165, 100}, {170, 112}, {184, 130});
    Curve(face, {184, 130}, {176, 136}, {170, 137});
    Curve(face, {170, 137}, {174, 142}, {167, 147});
    Curve(face, {167, 147}, {172, 152}, {166, 157});
    Curve(face, {166, 157}, {166, 172}, {146, 174});
    Curve(face, {146, 174}, {142, 186}, {148, 200});
    Curve(face, {148, 200}, {186, 206}, {196, 224});
    Curve(face, {196, 224}, {128, 244}, {62, 224});
    Curve(face, {62, 224}, {76, 204}, {98, 198});
    Curve(face, {98, 198}, {94, 176}, {90, 150});
    face.push_back({118, 112});
    const Shape skull = Ellipse({118, 110}, 44, 47);
    return Intersect(Union(skull, Polygon(std::move(face))), Circle(kCentre, 90));
}

void Cara(Canvas& canvas) {
    const Shape head = Profile();
    Emboss(canvas, head);
    // Engraved curls, ear, eye and collar, so the silhouette reads as a head and not a blot.
    const Rgba line = WithAlpha(kDeep, 0.7f);
    for (float r : {36.0f, 27.0f, 18.0f}) {
        canvas.Fill(Intersect(Arc({114, 114}, r, Deg(140), Deg(290), 4), head), line);
    }
    canvas.Fill(InnerRing(Ellipse({122, 126}, 8, 12), 3), line);
    canvas.Fill(Line({148, 101}, {156, 101}, 3.5f), line);
    canvas.Fill(Arc({150, 86}, 14, Deg(70), Deg(110), 3), line);
    canvas.Fill(Intersect(Arc({128, 168}, 46, Deg(55), Deg(125), 4), head), line);
}

void Cruz(Canvas& canvas) {
    const Shape cross =
        Union(RoundedRect({108, 50, 148, 206}, 10), RoundedRect({50, 108, 206, 148}, 10));
    Emboss(canvas, cross);
    for (Vec2 at : std::vector<Vec2>{{82, 82}, {174, 82}, {82, 174}, {174, 174}}) {
        Emboss(canvas, Circle(at, 11));
    }
}

}  // namespace

void DrawCoinFace(Canvas& canvas, CoinFace face) {
    Blank(canvas);
    if (face == CoinFace::Cara) {
        Cara(canvas);
    } else {
        Cruz(canvas);
    }
}

}  // namespace fd::art
