#pragma once

#include "platform/component.h"
#include "platform/json_math.h"

namespace fd {

/// The root of a user interface, drawn over the 3D scene: it covers the whole screen, scaled so
/// that the shorter side of `reference_size` spans the screen's shorter side, and its children
/// are laid out in it.
class Canvas final : public Component {
  public:
    const char* type_name() const override { return "Canvas"; }
    nlohmann::json Fields() const override { return {{"reference_size", ToJson(reference_size)}}; }

    Vec2 reference_size{1080, 2340};
    int sort_order = 0;
};

}  // namespace fd
