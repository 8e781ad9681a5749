/*
 * Extends the base collider's JSON fields with the box's edge lengths.
 */
#include "platform/physics/box_collider.h"

#include "platform/json_math.h"

namespace fd {

nlohmann::json BoxCollider::Fields() const {
    nlohmann::json fields = Collider::Fields();
    fields["size"] = ToJson(size);
    return fields;
}

}  // namespace fd
