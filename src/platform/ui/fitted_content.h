#pragma once

#include "platform/component.h"
#include "platform/json_math.h"

namespace fd {

/// Lays its widget's children out in a box of `size` canvas units instead of the widget's own
/// rectangle: the box is centred in the rectangle less its insets and shrunk evenly to fit,
/// never grown. The widget itself keeps its rectangle, so a full-screen panel dims the whole
/// screen while its contents stay whole on a short one. Landscape values apply while the screen
/// is wider than tall.
class FittedContent final : public Component {
  public:
    const char* type_name() const override { return "FittedContent"; }
    nlohmann::json Fields() const override {
        return {{"size", ToJson(size)},
                {"insets", {insets.x, insets.y, insets.z, insets.w}},
                {"landscape_size", ToJson(landscape_size)},
                {"landscape_insets",
                 {landscape_insets.x, landscape_insets.y, landscape_insets.z, landscape_insets.w}}};
    }

    /// The box's size upright.
    Vec2 size{1080, 2340};
    /// Units kept free from the left, bottom, right and top edges upright.
    glm::vec4 insets{0, 0, 0, 0};
    /// The box's size in landscape.
    Vec2 landscape_size{2340, 1080};
    /// Units kept free from the left, bottom, right and top edges in landscape.
    glm::vec4 landscape_insets{0, 0, 0, 0};
};

}  // namespace fd
