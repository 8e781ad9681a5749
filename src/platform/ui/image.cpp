/*
 * Fades an image's opacity by working out fade_alpha in Update from the stored start value and
 * start time.
 */
#include "platform/ui/image.h"

#include <algorithm>

#include "platform/engine.h"

namespace fd {

void Image::CrossFadeAlpha(float alpha, float seconds, bool ignore_time_scale) {
    const GameClock& clock = engine().clock();
    fade_from_ = fade_alpha;
    fade_to_ = alpha;
    fade_duration_ = seconds;
    fade_real_time_ = ignore_time_scale;
    fade_start_ = ignore_time_scale ? clock.real_time() : clock.time();
    fading_ = true;
    // Jumps straight to the target, as Update would otherwise divide by zero.
    if (seconds <= 0) {
        fade_alpha = alpha;
        fading_ = false;
    }
}

void Image::Update() {
    if (!fading_)
        return;
    const GameClock& clock = engine().clock();
    // Must be the clock that set fade_start_, or the difference means nothing.
    const double now = fade_real_time_ ? clock.real_time() : clock.time();
    const float t =
        std::clamp(static_cast<float>((now - fade_start_) / fade_duration_), 0.0f, 1.0f);
    fade_alpha = fade_from_ + (fade_to_ - fade_from_) * t;
    if (t >= 1)
        fading_ = false;
}

}  // namespace fd
