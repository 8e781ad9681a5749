#pragma once

#include "platform/component.h"
#include "platform/json_math.h"

namespace fd {

/// The root of a user interface: its children are laid out in a rectangle of
/// `reference_size` units, scaled to fit the screen, and drawn over the 3D scene.
class Canvas : public Component {
  public:
    const char* type_name() const override { return "Canvas"; }
    nlohmann::json Fields() const override { return {{"reference_size", ToJson(reference_size)}}; }

    Vec2 reference_size{1080, 2340};
    int sort_order = 0;
};

}  // namespace fd
