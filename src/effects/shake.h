#pragma once

#include "platform/component.h"

namespace fd {

/// Rocks its object to and fro about the world depth axis, between −`angle` and +`angle`.
class shake : public Component {
  public:
    shake();
    const char* type_name() const override { return "shake"; }
    nlohmann::json Fields() const override;

    void Start() override;

    /// One rocking step, turning back at each bound.
    void ShakeIt();

    /// Half-width of the rocking in degrees.
    float angle = 15;
    /// Seconds to turn through `angle` degrees.
    float speed = 1.5f;
    /// Direction of the next step: true turns towards positive angles.
    bool goingLeft = true;
    /// Seconds between two steps.
    float repeatingSpeed = 0.05f;
};

}  // namespace fd
