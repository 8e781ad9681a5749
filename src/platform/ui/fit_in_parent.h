#pragma once

#include "platform/component.h"

namespace fd {

/// Shrinks its widget evenly, never grows it, so that it fits inside its parent with `margin`
/// units to spare on every side: a dialog taller than a short screen stays whole.
class FitInParent final : public Component {
  public:
    const char* type_name() const override { return "FitInParent"; }
    nlohmann::json Fields() const override { return {{"margin", margin}}; }

    float margin = 30;
};

}  // namespace fd
