#pragma once

#include "platform/component.h"

namespace fd {

class Image;

/// Blinks the image of its object: fades it out and in, again and again, until stopped.
class blink : public Component {
  public:
    blink();
    const char* type_name() const override { return "blink"; }
    nlohmann::json Fields() const override;

    void Start() override;

    /// Starts the repeating blink step; the caller stops a running blink first.
    void StartBlink();
    /// Shows the image at full opacity at once and ends the blinking.
    void StopBlink();
    /// One blink step: fade out when showing, fade in otherwise.
    void ChangeAlpha();

    /// The fade-in and fade-out step shared with `blinkColor`; flips `showing`.
    static void FadeStep(Image& image, bool& showing, float blinkTime);

    /// Seconds of one fade.
    float blinkTime = 0.5f;
    /// Whether the object starts blinking by itself.
    bool initOnStart = true;

  private:
    bool showing = true;
    bool reported_ = false;
};

}  // namespace fd
