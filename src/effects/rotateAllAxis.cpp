/*
 * Draws one whole-number speed per axis at start, then turns the object by speed times step length
 * in each FixedUpdate. A speed of 0 marks an axis that stands still.
 */
#include "effects/rotateAllAxis.h"

#include "effects/exclusive_draw.h"
#include "platform/engine.h"
#include "platform/json_math.h"

namespace fd {

nlohmann::json rotateAllAxis::Fields() const {
    return {{"XspeedMin", XspeedMin},
            {"XspeedMax", XspeedMax},
            {"YspeedMin", YspeedMin},
            {"YspeedMax", YspeedMax},
            {"ZspeedMin", ZspeedMin},
            {"ZspeedMax", ZspeedMax},
            {"enabled", enabled},
            {"xSpeed", xSpeed},
            {"ySpeed", ySpeed},
            {"zSpeed", zSpeed},
            {"euler", ToJson(transform().euler_angles())}};
}

void rotateAllAxis::Start() {
    xSpeed = Draw(XspeedMin, XspeedMax);
    ySpeed = Draw(YspeedMin, YspeedMax);
    zSpeed = Draw(ZspeedMin, ZspeedMax);
}

void rotateAllAxis::FixedUpdate() {
    if (!enabled)
        return;
    // Scales degrees per second to this step: speed 90 and a step of 0.02 s turn 1.8 degrees.
    const float step = engine().clock().delta_time();
    Transform& t = transform();
    // The turns are applied x, then y, then z; rotations do not commute, so another order gives
    // another motion.
    if (xSpeed >= 1)
        t.Rotate(kRight, static_cast<float>(xSpeed) * step);
    if (ySpeed >= 1)
        t.Rotate(kUp, static_cast<float>(ySpeed) * step);
    if (zSpeed >= 1)
        t.Rotate(kForward, static_cast<float>(zSpeed) * step);
}

int rotateAllAxis::Draw(int min, int max) {
    // Bounds 0 and 50 give 0, a still axis; 10 and 10 give 10, because DrawBelow returns the
    // minimum for an empty range.
    if (min < 1 || max < 1)
        return 0;
    return DrawBelow(engine().random(), min, max);
}

}  // namespace fd
