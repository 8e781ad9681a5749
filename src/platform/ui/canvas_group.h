#pragma once

#include "platform/component.h"

namespace fd {

/// Multiplies the opacity of every widget below it, and can make them ignore taps.
class CanvasGroup final : public Component {
  public:
    const char* type_name() const override { return "CanvasGroup"; }
    nlohmann::json Fields() const override {
        return {{"alpha", alpha}, {"interactable", interactable}};
    }

    float alpha = 1;
    bool interactable = true;
};

}  // namespace fd
