/*
 * Adds the cylinder's unscaled radius and height to the base collider's JSON fields.
 */
#include "platform/physics/cylinder_collider.h"

namespace fd {

nlohmann::json CylinderCollider::Fields() const {
    nlohmann::json fields = Collider::Fields();
    fields["radius"] = radius;
    fields["height"] = height;
    return fields;
}

}  // namespace fd
