#pragma once

#include "platform/physics/collider.h"

namespace fd {

/// A round collider whose axis is the object's own y axis, such as a coin; its faces are the
/// discs at ±height/2 along that axis.
class CylinderCollider : public Collider {
  public:
    const char* type_name() const override { return "CylinderCollider"; }
    nlohmann::json Fields() const override;

    /// Radius and height before the object's scale: the defaults fit the unit cylinder mesh.
    float radius = 0.5f;
    float height = 1;
};

}  // namespace fd
