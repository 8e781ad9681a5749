/*
 * Turns the object about z by a fixed amount on each repeat and flips `goingLeft` once the angle
 * reaches a bound.
 */
#include "effects/shake.h"

#include "platform/json_math.h"
#include "platform/transform.h"

namespace fd {

shake::shake() {
    Operation("ShakeIt", &shake::ShakeIt);
}

nlohmann::json shake::Fields() const {
    return {{"angle", angle},
            {"speed", speed},
            {"goingLeft", goingLeft},
            {"repeatingSpeed", repeatingSpeed},
            {"euler", ToJson(transform().euler_angles())}};
}

void shake::Start() {
    InvokeRepeating(&shake::ShakeIt, 0, repeatingSpeed);
}

void shake::ShakeIt() {
    // A zero turning time would make an infinite step; it turns through the bound at once.
    const float step = speed > 0 ? angle / (speed / repeatingSpeed) : angle;
    // With the defaults, 1.5 / 0.05 makes 30 steps for 15 degrees, so each step turns 0.5 degrees.
    Transform& t = transform();
    const Vec3 euler = t.euler_angles();
    t.set_euler_angles({euler.x, euler.y, euler.z + (goingLeft ? step : -step)});
    float z = t.euler_angles().z;
    // Maps the upper half of the circle to negative angles, so 350 becomes -10 and can be compared
    // with -angle.
    if (z > 180)
        z -= 360;
    // Checking the direction too keeps an object already past the bound from flipping again on its
    // way back.
    if (z >= angle && goingLeft)
        goingLeft = false;
    if (z <= -angle && !goingLeft)
        goingLeft = true;
}

}  // namespace fd
