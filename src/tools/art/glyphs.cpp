#include "tools/art/glyphs.h"

#include "tools/art/primitives.h"

namespace fd::art {

Shape QuestionMark(Vec2 centre, float height, float weight) {
    // Laid out on a unit of one height: the hook's circle, a tail to the stem, then the dot.
    const float h = height;
    const float t = weight * h;
    const Vec2 hook{centre.x, centre.y - 0.2f * h};
    const float r = 0.22f * h;
    const Vec2 hookEnd = OnCircle(hook, r, Deg(50));
    const Vec2 stemTop{centre.x, centre.y + 0.1f * h};
    const Vec2 stemBottom{centre.x, centre.y + 0.16f * h};
    return Union({Arc(hook, r, Deg(165), Deg(410), t),
                  Polyline(CurvePoints(hookEnd, {centre.x, hookEnd.y + 0.06f * h}, stemTop, 8), t),
                  Line(stemTop, stemBottom, t),
                  Circle({centre.x, centre.y + 0.4f * h}, 0.62f * t)});
}

}  // namespace fd::art
