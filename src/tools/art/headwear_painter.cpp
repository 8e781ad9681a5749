/*
 * Draws a character's hat and hair accessory, each only when the card has one. The card decides
 * whether something is worn, while the traits decide which kind and in what colours. Hats are
 * stacked from several outlined shapes around the face's hat line, and their order decides which
 * edges stay visible. The accessory looks at the hat and at baldness too, because both change
 * where it sits or what holds it.
 */
#include "tools/art/headwear_painter.h"

#include <vector>

#include "tools/art/primitives.h"

namespace fd::art {
namespace {

void BrimmedHat(const PortraitContext& p, float cx, float line) {
    const FaceGeometry& f = p.face;
    // The second, square-cornered box fills in the rounded lower corners of the first, so the
    // crown meets the brim at full width.
    const Shape crown =
        Union(RoundedRect({cx - f.rx * 0.9f, line - 66, cx + f.rx * 0.9f, line}, 22),
              RoundedRect({cx - f.rx * 0.9f, line - 30, cx + f.rx * 0.9f, line}, 0));
    p.Outlined(crown, p.traits.hatColour);
    p.canvas.Fill(Intersect(crown, RoundedRect({0, line - 22, 256, line - 6}, 0)),
                  p.traits.hatBand);
    // Drawn last to cover the crown's lower edge and part of the band. At the middle the brim
    // rises to line - 11, so of a band from line - 22 to line - 6 roughly the upper 11 units stay
    // in view.
    p.Outlined(Ellipse({cx, line}, f.rx + 34, 11), Darker(p.traits.hatColour, 0.08f));
}

void Cap(const PortraitContext& p, float cx, float line) {
    const FaceGeometry& f = p.face;
    const Shape dome = Intersect(Ellipse({cx, line + 2}, f.rx + 9, f.ry * 0.85f),
                                 RoundedRect({0, 0, 256, line + 2}, 0));
    p.Outlined(dome, p.traits.hatColour);
    // The seam starts above the dome's top and is trimmed to it, so it fits whatever the head's
    // height.
    p.canvas.Fill(Intersect(dome, Line({cx, line - f.ry}, {cx, line}, 3)),
                  Darker(p.traits.hatColour, 0.3f));
    p.Outlined(Circle({cx, line + 2 - f.ry * 0.85f}, 6), Darker(p.traits.hatColour, 0.2f));
    // Only the lower part of the ellipse is kept. It starts at line - 1 while the dome ends at
    // line + 2, and that overlap leaves no gap.
    const Shape visor =
        Intersect(Ellipse({cx, line}, f.rx + 10, 11), RoundedRect({0, line - 1, 256, 320}, 0));
    p.Outlined(visor, Darker(p.traits.hatColour, 0.15f));
}

void Beanie(const PortraitContext& p, float cx, float line) {
    const FaceGeometry& f = p.face;
    const float top = line - f.ry * 0.85f;
    // The bobble goes first so the dome hides its foot: it spans top - 19 to top + 11, and the
    // dome begins at top.
    p.Outlined(Circle({cx, top - 4}, 15), p.traits.hatBand);
    const Shape dome = Intersect(Ellipse({cx, line + 4}, f.rx + 10, f.ry * 0.85f + 4),
                                 RoundedRect({0, 0, 256, line + 4}, 0));
    p.Outlined(dome, p.traits.hatColour);
    // The cuff reaches to line + 8, past the dome's flat cut at line + 4, and so hides it.
    const Shape cuff = RoundedRect({cx - f.rx - 12, line - 14, cx + f.rx + 12, line + 8}, 9);
    p.Outlined(cuff, Darker(p.traits.hatColour, 0.18f));
    for (int i = -4; i <= 4; ++i) {
        const float x = cx + static_cast<float>(i) * 14;
        p.canvas.Fill(Intersect(cuff, Line({x, line - 10}, {x, line + 4}, 3)),
                      Darker(p.traits.hatColour, 0.35f));
    }
}

// Two triangles share the point `at`, and the whole is tilted about it. The knot is not included;
// DrawHairAccessory paints it over the join.
Shape Bow(Vec2 at) {
    const float s = 19;
    const Shape left =
        Grow(Polygon({at, {at.x - s, at.y - s * 0.75f}, {at.x - s, at.y + s * 0.75f}}), 3);
    const Shape right =
        Grow(Polygon({at, {at.x + s, at.y - s * 0.75f}, {at.x + s, at.y + s * 0.75f}}), 3);
    return Rotate(Union(left, right), at, Deg(-25));
}

void Flower(const PortraitContext& p, Vec2 at) {
    std::vector<Shape> petals;
    for (int i = 0; i < 5; ++i) {
        // Petal centres are about 12.9 apart with a radius of 9, so neighbours overlap and the
        // union gets a single outline.
        petals.push_back(Circle(OnCircle(at, 11, Deg(-90.0f + 72.0f * static_cast<float>(i))), 9));
    }
    p.Outlined(Union(petals), p.traits.hairThingColour);
    p.Outlined(Circle(at, 6.5f), Hex(0xFFD54A));
}

}  // namespace

void DrawHat(const PortraitContext& p) {
    if (!p.card.tieneSombrero) {
        return;
    }
    const float cx = p.face.centre.x;
    switch (p.traits.hat) {
        case 1:
            Cap(p, cx, p.face.hatLine);
            break;
        case 2:
            Beanie(p, cx, p.face.hatLine);
            break;
        default:
            BrimmedHat(p, cx, p.face.hatLine);
            break;
    }
}

void DrawHairAccessory(const PortraitContext& p) {
    if (!p.card.tieneAccesorioPelo) {
        return;
    }
    const FaceGeometry& f = p.face;
    // On the upper left of the head, close to its edge: 0.72 squared twice is about 1.04, where 1
    // would lie exactly on the ellipse.
    Vec2 at{f.centre.x - f.rx * 0.72f, f.centre.y - f.ry * 0.72f};
    // The hat is tested before baldness, so a bald head with a hat gets no headband.
    if (p.card.tieneSombrero) {
        at = {f.centre.x - f.rx - 2, f.hatLine + 20};
    } else if (p.Bald()) {
        const Shape band = Intersect(InnerRing(Grow(f.Head(), 2), 10),
                                     RoundedRect({0, 0, 256, f.centre.y - f.ry * 0.4f}, 0));
        p.Outlined(band, p.traits.hairThingColour);
    }
    if (p.traits.hairThing == 1) {
        Flower(p, at);
        return;
    }
    p.Outlined(Bow(at), p.traits.hairThingColour);
    p.Outlined(Circle(at, 6.5f), Darker(p.traits.hairThingColour, 0.2f));
}

}  // namespace fd::art
