#pragma once

#include "platform/component.h"

namespace fd {

/// Spins its object about its own three axes at speeds drawn once at start, in every physics
/// step while `enabled` is set.
class rotateAllAxis : public Component {
  public:
    const char* type_name() const override { return "rotateAllAxis"; }
    nlohmann::json Fields() const override;

    void Start() override;
    void FixedUpdate() override;

    /// Bounds of the spin speed about each own axis in degrees per second: from the minimum to
    /// below the maximum; an axis whose bounds are not both 1 or more stays still.
    int XspeedMin = 0;
    int XspeedMax = 0;
    int YspeedMin = 0;
    int YspeedMax = 0;
    int ZspeedMin = 0;
    int ZspeedMax = 0;
    /// Switches the spin on and off as a whole; the drawn speeds are kept.
    bool enabled = true;

  private:
    int Draw(int min, int max);

    int xSpeed = 0;
    int ySpeed = 0;
    int zSpeed = 0;
};

}  // namespace fd
