#pragma once

#include "platform/component.h"
#include "platform/json_math.h"

namespace fd {

/// A rectangle in the parent's rectangle: anchors as fractions of the parent, an offset and a
/// size in canvas units (y up, origin at the bottom left), and a pivot as a fraction of itself.
class RectTransform final : public Component {
  public:
    const char* type_name() const override { return "RectTransform"; }
    nlohmann::json Fields() const override {
        return {{"anchor_min", ToJson(anchor_min)},
                {"anchor_max", ToJson(anchor_max)},
                {"pivot", ToJson(pivot)},
                {"anchored_position", ToJson(anchored_position)},
                {"size_delta", ToJson(size_delta)}};
    }

    /// Fills the parent completely.
    void Stretch() {
        anchor_min = {0, 0};
        anchor_max = {1, 1};
        size_delta = {0, 0};
        anchored_position = {0, 0};
    }

    Vec2 anchor_min{0.5f, 0.5f};
    Vec2 anchor_max{0.5f, 0.5f};
    Vec2 pivot{0.5f, 0.5f};
    Vec2 anchored_position{0, 0};
    Vec2 size_delta{100, 100};
};

}  // namespace fd
