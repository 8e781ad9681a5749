#include "effects/blinkAlpha.h"

#include <algorithm>

#include "effects/own_widget.h"
#include "platform/engine.h"
#include "platform/ui/canvas_group.h"

namespace fd {

blinkAlpha::blinkAlpha() {
    Operation("InitTransition", &blinkAlpha::InitTransition);
}

nlohmann::json blinkAlpha::Fields() const {
    return {{"blinkTime", blinkTime}, {"timeToStayVisible", timeToStayVisible}, {"alpha", alpha}};
}

void blinkAlpha::InitTransition() {
    CanvasGroup* group = OwnWidget<CanvasGroup>(*this, reported_, "widget group");
    if (!group)
        return;
    alpha = 1;
    group->alpha = 1;
    StartRoutine(ChangeAlpha(++run_));
}

Routine blinkAlpha::ChangeAlpha(int run) {
    // A later InitTransition starts its own chain; this one then ends.
    while (run == run_) {
        CanvasGroup* group = object().GetComponent<CanvasGroup>();
        if (!group)
            co_return;
        const float start = alpha;
        const float target = alpha == 0 ? 1.0f : 0.0f;
        bool waited = false;
        // Elapsed game time, read from the clock: the same sum of frame lengths, but exact
        // also when a run begins between frames.
        const double begun = engine().clock().time();
        // The frame that reaches the target ends the fade, so the next step starts in it.
        for (;;) {
            const auto t = static_cast<float>(engine().clock().time() - begun);
            if (t >= blinkTime)
                break;
            group->alpha = start + (target - start) * std::clamp(t / blinkTime, 0.0f, 1.0f);
            co_await NextFrame{};
            waited = true;
            if (run != run_)
                co_return;
        }
        group->alpha = target;
        if (target == 1) {
            co_await WaitSeconds{timeToStayVisible};
            waited = waited || timeToStayVisible > 0;
        }
        // With no fade time and no hold the chain would never give the frame back.
        if (!waited)
            co_await NextFrame{};
        if (run != run_)
            co_return;
        alpha = target;
    }
}

}  // namespace fd
