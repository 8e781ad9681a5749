#include "effects/scaleZoom.h"

#include <cmath>

#include "effects/exclusive_draw.h"
#include "platform/engine.h"
#include "platform/json_math.h"
#include "platform/log.h"

namespace fd {

scaleZoom::scaleZoom() {
    Operation("StartShot", &scaleZoom::StartShot);
    Operation("ZoomIn", &scaleZoom::ZoomIn);
    Operation("ZoomOut", &scaleZoom::ZoomOut);
}

nlohmann::json scaleZoom::Fields() const {
    return {{"targetScale", targetScale},
            {"duration", duration},
            {"refreshRate", refreshRate},
            {"sleepBetweenMin", sleepBetweenMin},
            {"sleepBetweenMax", sleepBetweenMax},
            {"oneShot", oneShot},
            {"unit", unit},
            {"originalSize", ToJson(originalSize)},
            {"targetSize", ToJson(targetSize)},
            {"scale", ToJson(transform().local_scale())}};
}

void scaleZoom::Start() {
    originalSize = transform().local_scale();
    targetSize = originalSize + originalSize * targetScale / 100.0f;
    const float steps = duration / refreshRate;
    // No steps (a zero duration) means the whole growth in one.
    unit = (targetSize.x - originalSize.x) / (steps > 0 ? steps : 1);
    if (!oneShot)
        Grow(0);
}

void scaleZoom::StartShot() {
    CancelInvoke(&scaleZoom::ZoomIn);
    CancelInvoke(&scaleZoom::ZoomOut);
    Grow(0);
}

void scaleZoom::ZoomIn() {
    Transform& t = transform();
    if (t.local_scale().x < targetSize.x) {
        t.set_local_scale(t.local_scale() + Vec3(unit));
        return;
    }
    CancelInvoke(&scaleZoom::ZoomIn);
    InvokeRepeating(&scaleZoom::ZoomOut, 0, Period());
}

void scaleZoom::ZoomOut() {
    Transform& t = transform();
    if (t.local_scale().x > originalSize.x) {
        t.set_local_scale(t.local_scale() - Vec3(unit));
        return;
    }
    CancelInvoke(&scaleZoom::ZoomOut);
    const int rest = DrawBelow(engine().random(), sleepBetweenMin, sleepBetweenMax);
    // The rest counts in whole seconds: 1999 ms rests 1 s.
    if (!oneShot)
        Grow(static_cast<float>(rest / 1000));
}

void scaleZoom::Grow(float delay) {
    // Without a positive finite step (no growth, a shrinking target, no period) the pulse
    // would turn at once, every step, without end.
    if (!(unit > 0) || !std::isfinite(unit) || !(refreshRate > 0)) {
        Log("scaleZoom: nothing to pulse on " + object().Path());
        return;
    }
    InvokeRepeating(&scaleZoom::ZoomIn, delay, Period());
}

}  // namespace fd
