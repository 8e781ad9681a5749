/*
 * Reports a collider's placement and surface values as JSON and, once started, hands the collider
 * to its scene's physics world.
 */
#include "platform/physics/collider.h"

#include "platform/json_math.h"
#include "platform/physics_world.h"
#include "platform/scene.h"

namespace fd {

nlohmann::json Collider::Fields() const {
    return {{"centre", ToJson(centre)},
            {"friction", friction},
            {"rolling_friction", rolling_friction},
            {"bounciness", bounciness}};
}

void Collider::Start() {
    scene().physics().Track(*this);
}

}  // namespace fd
