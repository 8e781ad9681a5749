/*
 * Builds a beard and a moustache as shapes from the face's measurements and paints each one the
 * card asks for, outlined in the hair's ink. The beard starts from the head's own outline, so it
 * follows the head shape.
 */
#include "tools/art/beard_painter.h"

#include <vector>

#include "tools/art/primitives.h"

namespace fd::art {
namespace {

Shape Beard(const FaceGeometry& f) {
    const float cx = f.centre.x;
    const float side = f.rx + 14;
    // From ear to ear under the cheeks, dipping to just below the nose.
    std::vector<Vec2> edge =
        CurvePoints({cx - side, f.earLeft.y}, {cx, f.noseY + 34}, {cx + side, f.earRight.y}, 16);
    edge.push_back({cx + side, f.chinY + 40});
    edge.push_back({cx - side, f.chinY + 40});
    // Growing the head by 6 lets the hair stand out past the skin, while the polygon keeps only
    // what lies below the curve.
    const Shape jaw = Intersect(Grow(f.Head(), 6), Polygon(std::move(edge)));
    const Shape chin = Ellipse({cx, f.chinY + 4}, f.rx * 0.6f, 20);
    return Subtract(Union(jaw, chin), Ellipse({cx, f.mouthY - 3}, 25, 13));
}

// Each half reaches 2 units past the middle (15 - 13) before it is tilted, so the two join under
// the nose.
Shape Moustache(const FaceGeometry& f) {
    const float cx = f.centre.x;
    const float y = f.mouthY - 12;
    return Union(Rotate(Ellipse({cx - 13, y}, 15, 7), {cx - 13, y}, Deg(-12)),
                 Rotate(Ellipse({cx + 13, y}, 15, 7), {cx + 13, y}, Deg(12)));
}

}  // namespace

void DrawFacialHair(const PortraitContext& p) {
    if (p.card.tieneBarba) {
        const Shape beard = Beard(p.face);
        p.Outlined(beard, p.hair, p.HairInk());
        p.canvas.Fill(Intersect(beard, Ellipse({p.face.centre.x - 20, p.face.chinY - 6}, 14, 8)),
                      Rgba{1, 1, 1, 0.18f});
    }
    if (p.card.tieneBigote) {
        p.Outlined(Moustache(p.face), p.hair, p.HairInk());
    }
}

}  // namespace fd::art
