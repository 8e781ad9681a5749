#pragma once

#include <array>
#include <cstdint>

#include "platform/component.h"

namespace fd {

/// Blinks the image of its object for the object's whole life, from its start.
class blinkColor : public Component {
  public:
    blinkColor();
    const char* type_name() const override { return "blinkColor"; }
    nlohmann::json Fields() const override;

    void Start() override;

    /// One blink step, as `blink::ChangeAlpha`.
    void ChangeAlpha();

    /// Seconds of one fade.
    float blinkTime = 0.5f;
    /// A colour the scene may set (red, green, blue, opacity); the blink fades opacity only.
    std::array<std::uint8_t, 4> color{0, 0, 0, 0};

  private:
    bool showing = true;
    bool reported_ = false;
};

}  // namespace fd
