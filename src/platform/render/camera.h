#pragma once

#include "platform/component.h"
#include "platform/json_math.h"

namespace fd {

/// A perspective camera; the one on the object tagged "MainCamera" draws the scene.
class Camera : public Component {
  public:
    const char* type_name() const override { return "Camera"; }
    nlohmann::json Fields() const override {
        return {{"field_of_view", field_of_view}, {"near", near_plane}, {"far", far_plane}};
    }

    float field_of_view = 60;  // vertical, degrees
    float near_plane = 0.01f;
    float far_plane = 100;
    Color background{0.1f, 0.1f, 0.12f, 1};
};

}  // namespace fd
