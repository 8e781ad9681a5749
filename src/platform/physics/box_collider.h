#pragma once

#include "platform/physics/collider.h"

namespace fd {

/// A box collider, `size` along the object's own axes, before the object's scale.
class BoxCollider : public Collider {
  public:
    const char* type_name() const override { return "BoxCollider"; }
    nlohmann::json Fields() const override;

    /// Edge lengths; the default fits the unit box mesh.
    Vec3 size{1, 1, 1};
};

}  // namespace fd
