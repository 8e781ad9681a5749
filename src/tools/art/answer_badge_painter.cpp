#include "tools/art/answer_badge_painter.h"

#include "tools/art/primitives.h"

namespace fd::art {

void DrawAnswerBadge(Canvas& canvas, bool yes) {
    canvas.SetView({0, 0}, static_cast<float>(canvas.width()) / 256.0f);
    const Vec2 centre{128, 128};
    const Rgba base = yes ? Hex(0x34A853) : Hex(0xE0413A);
    canvas.Fill(Circle(centre, 120), Darker(base, 0.35f));
    canvas.Fill(Circle(centre, 110),
                LinearGradient({128, 18}, Lighter(base, 0.18f), {128, 238}, Darker(base, 0.12f)));
    // A soft gloss on the upper half keeps the badge from looking flat at a small size.
    canvas.Fill(Intersect(Ellipse({128, 80}, 82, 52), Circle(centre, 104)), Rgba{1, 1, 1, 0.14f});
    const Shape mark = yes ? Polyline({{70, 132}, {110, 172}, {188, 92}}, 32)
                           : Union(Line({84, 84}, {172, 172}, 32), Line({172, 84}, {84, 172}, 32));
    canvas.Fill(Translate(mark, {0, 6}), WithAlpha(Darker(base, 0.5f), 0.45f));
    canvas.Fill(mark, Hex(0xFFFFFF));
}

}  // namespace fd::art
