#pragma once

#include "platform/component.h"
#include "platform/math.h"

namespace fd {

/// Pulses the size of its object: grows it by a percentage in small steps, shrinks it back,
/// rests, and again; or one pulse per `StartShot` in one-shot mode.
class scaleZoom : public Component {
  public:
    scaleZoom();
    const char* type_name() const override { return "scaleZoom"; }
    nlohmann::json Fields() const override;

    void Start() override;

    /// Starts a pulse now from the present size, whatever the pulse is doing.
    void StartShot();
    /// One growth step; at the top the pulse turns to shrinking.
    void ZoomIn();
    /// One shrink step; at the bottom the pulse rests, then grows again unless one-shot.
    void ZoomOut();

    /// Growth at the top of a pulse, in percent of the starting size.
    float targetScale = 10;
    /// Nominal milliseconds of the growth.
    float duration = 3000;
    /// Milliseconds between two steps.
    float refreshRate = 50;
    /// Rest between pulses in milliseconds: from the minimum to below the maximum.
    int sleepBetweenMin = 0;
    int sleepBetweenMax = 0;
    /// Pulse only when `StartShot` is called.
    bool oneShot = false;

  private:
    void Grow(float delay);
    float Period() const { return refreshRate / 1000; }

    float unit = 0;
    Vec3 originalSize{1, 1, 1};
    Vec3 targetSize{1, 1, 1};
};

}  // namespace fd
