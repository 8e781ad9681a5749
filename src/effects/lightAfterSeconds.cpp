/*
 * Runs a chain of steps that schedules itself. Start makes the image invisible and plans the first
 * step; each FadeInOut starts one fade, flips `showing` and plans its successor after a random
 * delay. A step that finds no image plans nothing, which ends the chain.
 */
#include "effects/lightAfterSeconds.h"

#include <algorithm>

#include "effects/own_widget.h"
#include "platform/engine.h"
#include "platform/ui/image.h"

namespace fd {
namespace {

// Zero spans would chain every step into one frame; the next step waits at least this long.
constexpr float kShortestDelay = 0.01f;

}  // namespace

lightAfterSeconds::lightAfterSeconds() {
    Operation("FadeInOut", &lightAfterSeconds::FadeInOut);
}

nlohmann::json lightAfterSeconds::Fields() const {
    return {{"maxAlpha", maxAlpha},
            {"minTimeHidden", minTimeHidden},
            {"maxTimeHidden", maxTimeHidden},
            {"minShowTime", minShowTime},
            {"maxShowTime", maxShowTime},
            {"fadeInOutTime", fadeInOutTime},
            {"showing", showing}};
}

void lightAfterSeconds::Start() {
    Image* image = OwnWidget<Image>(*this, reported_, "image");
    if (!image)
        return;
    image->CrossFadeAlpha(0, 0, true);
    // The first wait is drawn from 0 instead of minTimeHidden, so with the defaults the first glow
    // comes after 0 to 8 s, not 3 to 8.
    Invoke(&lightAfterSeconds::FadeInOut, Draw(0, maxTimeHidden));
}

void lightAfterSeconds::FadeInOut() {
    Image* image = OwnWidget<Image>(*this, reported_, "image");
    if (!image)
        return;
    const bool was_showing = showing;
    image->CrossFadeAlpha(was_showing ? 0 : maxAlpha, fadeInOutTime, true);
    showing = !showing;
    // Uses the state from before the flip. The delay runs from the start of the fade: of a 4 s lit
    // span with a 0.5 s fade, 3.5 s are at full maxAlpha.
    const float delay =
        was_showing ? Draw(minTimeHidden, maxTimeHidden) : Draw(minShowTime, maxShowTime);
    Invoke(&lightAfterSeconds::FadeInOut, std::max(kShortestDelay, delay));
}

float lightAfterSeconds::Draw(float from, float to) {
    // A delay is never negative, whatever the scene sets.
    return std::max(0.0f, engine().random().Range(from, to));
}

}  // namespace fd
