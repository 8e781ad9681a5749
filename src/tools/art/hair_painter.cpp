/*
 * Builds the character's hair as shapes from the face's measurements and the traits' hair style,
 * then fills and outlines them. Long hair takes two passes: DrawHairBehind paints the fall, which
 * the head must then be drawn over, and DrawHairOnTop paints the part above the hairline. Short
 * hair has only the second pass and a bald head neither. The same style number picks both the
 * hairline and the shape of the fall, so the two passes belong together.
 */
#include "tools/art/hair_painter.h"

#include <cmath>
#include <vector>

#include "tools/art/primitives.h"

namespace fd::art {
namespace {

/// The area above the hairline for the traits' cut; the hair is this area inside the head's
/// outline grown by the hair's thickness.
Shape AboveHairline(const FaceGeometry& f, int style) {
    const float cx = f.centre.x;
    // The area reaches 14 past the head's half width and 40 past its half height, more than the 8
    // by which DrawHairOnTop grows the head, so only the lower edge is meant to shape the hair.
    const float side = f.rx + 14;
    const float temple = f.eyeLeft.y - 8;
    const float top = f.centre.y - f.ry - 40;
    std::vector<Vec2> edge;
    switch (style) {
        case 1:  // straight fringe
            edge = {{cx - side, temple},
                    {cx - f.rx + 10, f.browY - 10},
                    {cx + f.rx - 10, f.browY - 10},
                    {cx + side, temple}};
            break;
        case 2: {  // parted in the middle
            edge = CurvePoints({cx - side, temple}, {cx - f.rx * 0.5f, f.browY - 6},
                               {cx, f.browY - 30}, 10);
            const std::vector<Vec2> right = CurvePoints(
                {cx, f.browY - 30}, {cx + f.rx * 0.5f, f.browY - 6}, {cx + side, temple}, 10);
            // The second curve starts where the first one ends, at the parting, so its first point
            // is skipped.
            edge.insert(edge.end(), right.begin() + 1, right.end());
            break;
        }
        default:  // swept to one side
            edge = CurvePoints({cx - side, temple}, {cx - f.rx * 0.2f, f.browY - 4},
                               {cx + f.rx - 8, f.browY - 20}, 16);
            edge.push_back({cx + side, temple});
            break;
    }
    // The hairline runs from left to right, so the outline goes on up the right side and back
    // along the top. Adding these two corners the other way round would make the polygon cross
    // itself.
    edge.push_back({cx + side, top});
    edge.push_back({cx - side, top});
    return Polygon(std::move(edge));
}

Shape LongFall(const FaceGeometry& f, int style) {
    const float cx = f.centre.x;
    const Shape crown = Ellipse({cx, f.centre.y - 6}, f.rx + 14, f.ry + 10);
    // Lowest point of the straight and flaring falls. The flare's polygon stops 8 higher because
    // growing it by 8 brings it back to 274; the wavy ends hang slightly lower, to 264 + 13 = 277.
    const float bottom = 274;
    switch (style) {
        case 1: {  // wavy ends
            std::vector<Shape> parts{
                crown,
                RoundedRect({cx - f.rx - 14, f.centre.y - 20, cx + f.rx + 14, bottom - 8}, 22)};
            for (float dx : {-f.rx - 6, -f.rx + 14, f.rx - 14, f.rx + 6}) {
                parts.push_back(Circle({cx + dx, bottom - 10}, 13));
            }
            return Union(parts);
        }
        case 2:  // flaring out towards the shoulders
            return Union(crown, Grow(Polygon({{cx - f.rx - 8, f.centre.y - 30},
                                              {cx + f.rx + 8, f.centre.y - 30},
                                              {cx + f.rx + 26, bottom - 8},
                                              {cx - f.rx - 26, bottom - 8}}),
                                     8));
        default:  // straight
            return Union(
                crown, RoundedRect({cx - f.rx - 16, f.centre.y - 20, cx + f.rx + 16, bottom}, 26));
    }
}

/// Bumps along the top of the head for the third short cut, so it reads as curly.
Shape Curls(const FaceGeometry& f) {
    // Nine circles, 20 degrees apart from 190 to 350. With y growing downwards, 270 degrees is the
    // crown, so they run over the top from one side to the other.
    std::vector<Shape> curls;
    for (int i = 0; i <= 8; ++i) {
        const float a = Deg(190.0f + 20.0f * static_cast<float>(i));
        curls.push_back(Circle(
            {f.centre.x + (f.rx + 4) * std::cos(a), f.centre.y + (f.ry + 4) * std::sin(a)}, 14));
    }
    return Union(curls);
}

}  // namespace

void DrawHairBehind(const PortraitContext& p) {
    if (!p.LongHair()) {
        return;
    }
    const Shape fall = LongFall(p.face, p.traits.hairStyle);
    // The fall is a little darker than the hair on top, so the two layers stay distinct.
    p.Outlined(fall, Darker(p.hair, 0.12f), p.HairInk());
}

void DrawHairOnTop(const PortraitContext& p) {
    if (p.Bald()) {
        return;
    }
    const FaceGeometry& f = p.face;
    const Shape thick = Grow(f.Head(), 8);
    Shape hair = Intersect(thick, AboveHairline(f, p.traits.hairStyle));
    // The curls reach up to 18 past the head's outline where the plain hair reaches 8, so they
    // show as bumps. They are cut by the same hairline, which keeps the lowest ones from hanging
    // over the face.
    if (!p.LongHair() && p.traits.hairStyle == 2) {
        hair = Union(hair, Intersect(Curls(f), AboveHairline(f, 2)));
    }
    p.Outlined(hair, p.hair, p.HairInk());
    // A soft sheen and a few strands give the hair its direction.
    p.canvas.Fill(
        Intersect(hair, Arc({f.centre.x - 8, f.centre.y + 8}, f.ry + 2, Deg(215), Deg(250), 7)),
        Rgba{1, 1, 1, 0.28f});
    // Both strokes are cut to the finished hair, curls included, so neither can mark the skin or
    // the background.
    p.canvas.Fill(
        Intersect(hair, Arc({f.centre.x + 30, f.centre.y + 30}, f.ry + 10, Deg(230), Deg(262), 3)),
        WithAlpha(p.HairInk(), 0.6f));
}

}  // namespace fd::art
