#pragma once

#include "platform/component.h"
#include "platform/json_math.h"

namespace fd {

/// Where its widget sits while the screen is wider than tall, in the terms of a rectangle
/// transform; the widget's rectangle transform holds its upright place.
class LandscapeRect final : public Component {
  public:
    const char* type_name() const override { return "LandscapeRect"; }
    nlohmann::json Fields() const override {
        return {{"anchor_min", ToJson(anchor_min)},
                {"anchor_max", ToJson(anchor_max)},
                {"pivot", ToJson(pivot)},
                {"anchored_position", ToJson(anchored_position)},
                {"size_delta", ToJson(size_delta)}};
    }

    Vec2 anchor_min{0.5f, 0.5f};
    Vec2 anchor_max{0.5f, 0.5f};
    Vec2 pivot{0.5f, 0.5f};
    Vec2 anchored_position{0, 0};
    Vec2 size_delta{100, 100};
};

}  // namespace fd
