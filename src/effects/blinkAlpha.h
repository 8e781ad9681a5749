#pragma once

#include "platform/component.h"
#include "platform/routine.h"

namespace fd {

/// Fades the widget group of its object out and in without end, holding at full opacity
/// after each fade-in. Still until `InitTransition` is called.
class blinkAlpha : public Component {
  public:
    blinkAlpha();
    const char* type_name() const override { return "blinkAlpha"; }
    nlohmann::json Fields() const override;

    /// Shows the group at full opacity and starts the chain of fades (restarting a running one).
    void InitTransition();

    /// Seconds of one fade.
    float blinkTime = 0.5f;
    /// Seconds held at full opacity after each fade-in.
    float timeToStayVisible = 2;

  private:
    Routine ChangeAlpha(int run);

    float alpha = 1;
    int run_ = 0;
    bool reported_ = false;
};

}  // namespace fd
