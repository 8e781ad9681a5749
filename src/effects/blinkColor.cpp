/*
 * Fades an image out and in on a fixed repeat that Start sets up, using the fade step of `blink`
 * on its own `showing` flag.
 */
#include "effects/blinkColor.h"

#include "effects/blink.h"
#include "effects/own_widget.h"
#include "platform/ui/image.h"

namespace fd {
namespace {

// Same rhythm as `blink`: a short rest between fades.
constexpr float kRestSeconds = 0.1f;

}  // namespace

blinkColor::blinkColor() {
    Operation("ChangeAlpha", &blinkColor::ChangeAlpha);
}

nlohmann::json blinkColor::Fields() const {
    return {{"blinkTime", blinkTime}, {"color", color}, {"showing", showing}};
}

void blinkColor::Start() {
    // The first step comes without delay and fades out, because `showing` starts true.
    InvokeRepeating(&blinkColor::ChangeAlpha, 0, blinkTime + kRestSeconds);
}

void blinkColor::ChangeAlpha() {
    if (Image* image = OwnWidget<Image>(*this, reported_, "image"))
        blink::FadeStep(*image, showing, blinkTime);
}

}  // namespace fd
