#pragma once

#include "platform/component.h"

namespace fd {

/// Lets the image of its object glow faintly at random moments: hidden at start, then lit and
/// dark in turn for random spans.
class lightAfterSeconds : public Component {
  public:
    lightAfterSeconds();
    const char* type_name() const override { return "lightAfterSeconds"; }
    nlohmann::json Fields() const override;

    void Start() override;

    /// One step: starts a fade in or out and schedules the next step.
    void FadeInOut();

    /// Opacity of the image while lit.
    float maxAlpha = 0.15f;
    /// Shortest and longest seconds from the start of a fade-out to the next fade-in.
    float minTimeHidden = 3;
    float maxTimeHidden = 8;
    /// Shortest and longest seconds from the start of a fade-in to the next fade-out.
    float minShowTime = 3.5f;
    float maxShowTime = 5.5f;
    /// Seconds of each fade.
    float fadeInOutTime = 0.5f;

  private:
    float Draw(float from, float to);

    bool showing = false;
    bool reported_ = false;
};

}  // namespace fd
