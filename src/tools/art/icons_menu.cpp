// Icons of the menu, the shop and the gifts.
#include <vector>

#include "tools/art/icon_drawings.h"
#include "tools/art/primitives.h"

namespace fd::art::icons {
namespace {

// The grow pushes the edge out by 8% of `outer`, which rounds the tips and makes the star larger
// than asked: an `outer` of 56 reaches about 60.5. The turn of -90 degrees puts a tip at the top,
// as y grows downwards.
Shape RoundStar(Vec2 centre, float outer) {
    return Grow(art::Star(centre, outer, outer * 0.45f, 5, Deg(-90)), outer * 0.08f);
}

/// A head and shoulders whose top sits at `top`, scaled by `size` (1 fills the icon).
Shape Person(Vec2 top, float size) {
    const Shape head = Circle({top.x, top.y + 22 * size}, 21 * size);
    // Only the half of the ellipse above its centre is kept, giving a flat bottom at 92 * size
    // below `top`. The shoulders start at 50 * size and the head ends at 43 * size, so a gap
    // separates them.
    const Shape shoulders = Intersect(Ellipse({top.x, top.y + 92 * size}, 42 * size, 42 * size),
                                      RoundedRect({0, 0, 128, top.y + 92 * size}, 0));
    return Union(head, shoulders);
}

}  // namespace

void Coin(Canvas& c) {
    c.Fill(Circle({64, 64}, 50), kWhite);
    c.Erase(InnerRing(Circle({64, 64}, 40), 6));
    // A five-pointed star reaches further up than down, so its centre sits 2 below the coin's to
    // look centred.
    c.Erase(RoundStar({64, 66}, 22));
}

void Chest(Canvas& c) {
    // RoundedRect caps the radius at half the height, 18 here, so the curve ends at y 46, where
    // the sharp rectangle takes over and squares the lower corners.
    c.Fill(Union(RoundedRect({16, 28, 112, 64}, 22), RoundedRect({16, 46, 112, 64}, 0)), kWhite);
    c.Fill(RoundedRect({16, 70, 112, 108}, 8), kWhite);
    // Cuts through lid and body, leaving a gap of 5 round the lock filled next.
    c.Erase(RoundedRect({52, 52, 76, 84}, 5));
    c.Fill(RoundedRect({57, 57, 71, 79}, 3), kWhite);
}

void Roulette(Canvas& c) {
    const Vec2 centre{64, 68};
    c.Fill(InnerRing(Circle(centre, 48), 10), kWhite);
    for (int i = 0; i < 8; ++i) {
        // The half step of 22.5 degrees leaves the top between two spokes, where the pointer comes
        // down.
        const float a = Deg(22.5f + 45.0f * static_cast<float>(i));
        c.Fill(Line(centre, OnCircle(centre, 42, a), 6), kWhite);
    }
    c.Fill(Circle(centre, 11), kWhite);
    // The grown cut must come before the pointer, to keep it apart from the rim it overlaps.
    c.Erase(Grow(Polygon({{50, 4}, {78, 4}, {64, 30}}), 4));
    c.Fill(Polygon({{50, 4}, {78, 4}, {64, 30}}), kWhite);
}

void Star(Canvas& c) {
    c.Fill(RoundStar({64, 68}, 56), kWhite);
}

void StarEmpty(Canvas& c) {
    c.Fill(InnerRing(RoundStar({64, 68}, 56), 11), kWhite);
}

void Music(Canvas& c) {
    c.Fill(Rotate(Ellipse({40, 96}, 17, 12), {40, 96}, Deg(-20)), kWhite);
    c.Fill(Rotate(Ellipse({94, 84}, 17, 12), {94, 84}, Deg(-20)), kWhite);
    c.Fill(Line({53, 92}, {53, 30}, 8), kWhite);
    c.Fill(Line({107, 80}, {107, 18}, 8), kWhite);
    c.Fill(Polygon({{49, 24}, {111, 10}, {111, 30}, {49, 44}}), kWhite);
}

void Sfx(Canvas& c) {
    c.Fill(RoundedRect({12, 48, 40, 80}, 4), kWhite);
    c.Fill(Polygon({{34, 48}, {64, 22}, {64, 106}, {34, 80}}), kWhite);
    c.Fill(Arc({62, 64}, 22, Deg(-45), Deg(45), 9), kWhite);
    c.Fill(Arc({62, 64}, 42, Deg(-48), Deg(48), 9), kWhite);
}

void Language(Canvas& c) {
    const Vec2 centre{64, 64};
    // Radius 46 is the middle of the outer ring's band, 42 to 50, so the clipped lines end hidden
    // under the ring and none stick out.
    const Shape inside = Circle(centre, 46);
    c.Fill(InnerRing(Circle(centre, 50), 8), kWhite);
    c.Fill(Intersect(InnerRing(Ellipse(centre, 22, 50), 7), inside), kWhite);
    c.Fill(Intersect(Line({10, 64}, {118, 64}, 7), inside), kWhite);
    c.Fill(Intersect(Line({64, 10}, {64, 118}, 7), inside), kWhite);
    c.Fill(Intersect(Line({10, 40}, {118, 40}, 6), inside), kWhite);
    c.Fill(Intersect(Line({10, 88}, {118, 88}, 6), inside), kWhite);
}

void Players1(Canvas& c) {
    c.Fill(Person({64, 18}, 1.0f), kWhite);
}

void Players2(Canvas& c) {
    const Shape back = Person({84, 10}, 0.85f);
    const Shape front = Person({48, 22}, 0.9f);
    c.Fill(back, kWhite);
    // Cuts a gap of 6 out of the back figure, so the two white figures stay distinct.
    c.Erase(Grow(front, 6));
    c.Fill(front, kWhite);
}

}  // namespace fd::art::icons
