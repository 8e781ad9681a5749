#pragma once

#include <functional>

#include "platform/component.h"

namespace fd {

/// Makes its rectangle tappable: a press shows the pressed state and the action runs on
/// release over the button, only while the button is interactable and shown.
class Button : public Component {
  public:
    const char* type_name() const override { return "Button"; }
    nlohmann::json Fields() const override {
        return {{"interactable", interactable}, {"pressed", pressed}};
    }

    /// Runs the action as a completed tap would; returns whether it ran.
    bool Click();

    bool interactable = true;
    /// Drawn darker while a finger is down on it.
    bool pressed = false;
    std::function<void()> on_click;
};

}  // namespace fd
