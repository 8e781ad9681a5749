/*
 * Repeats a fade on an image, with `showing` recording which way the next fade goes. StartBlink
 * schedules the steps, and StopBlink cancels them and puts image and flag back to the state a
 * fresh start expects. The fade step keeps no state of its own, so other components can run it on
 * theirs.
 */
#include "effects/blink.h"

#include "effects/own_widget.h"
#include "platform/ui/image.h"

namespace fd {
namespace {

// The rest between two fades, so that a blink reads as on and off rather than a glow.
constexpr float kRestSeconds = 0.1f;

}  // namespace

blink::blink() {
    Operation("StartBlink", &blink::StartBlink);
    Operation("StopBlink", &blink::StopBlink);
    Operation("ChangeAlpha", &blink::ChangeAlpha);
}

nlohmann::json blink::Fields() const {
    return {{"blinkTime", blinkTime},
            {"initOnStart", initOnStart},
            {"showing", showing},
            {"blinking", IsInvoking(&blink::ChangeAlpha)}};
}

void blink::Start() {
    if (initOnStart)
        StartBlink();
}

void blink::StartBlink() {
    // The period is one fade plus the rest: a blinkTime of 0.5 gives a step every 0.6 s, the first
    // without delay.
    InvokeRepeating(&blink::ChangeAlpha, 0, blinkTime + kRestSeconds);
}

void blink::StopBlink() {
    if (Image* image = OwnWidget<Image>(*this, reported_, "image"))
        image->CrossFadeAlpha(1, 0, true);
    // Set along with full opacity, so that the next StartBlink begins with a fade-out.
    showing = true;
    CancelInvoke(&blink::ChangeAlpha);
}

void blink::ChangeAlpha() {
    // Without an image `showing` stays as it is, since only FadeStep flips it.
    if (Image* image = OwnWidget<Image>(*this, reported_, "image"))
        FadeStep(*image, showing, blinkTime);
}

void blink::FadeStep(Image& image, bool& showing, float blinkTime) {
    image.CrossFadeAlpha(showing ? 0.0f : 1.0f, blinkTime, true);
    showing = !showing;
}

}  // namespace fd
