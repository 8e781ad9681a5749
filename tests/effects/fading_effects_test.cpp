/*
 * Drives the fading effects through engine frames and compares the opacity they write, to an image
 * or to a widget group, with values worked out for given moments. A test adds an effect together
 * with its widget, calls Begin to start it and set time zero, then RunTo to move forward to each
 * moment. Where pace matters, the checks are repeated at several frame rates with a tolerance that
 * grows with the frame's length.
 */
#include "effects/blink.h"
#include "effects/blinkAlpha.h"
#include "effects/blinkColor.h"
#include "effects/effects_fixture.h"
#include "effects/lightAfterSeconds.h"
#include "platform/log.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/image.h"

namespace fd::testing {
namespace {

using FadingEffectsTest = EffectsFixture;

// The image is used without a check, so the effect must have been added together with one.
float Opacity(Component& effect) {
    return effect.object().GetComponent<Image>()->fade_alpha;
}
float GroupOpacity(Component& effect) {
    return effect.object().GetComponent<CanvasGroup>()->alpha;
}

// With the defaults: fade out 0.5 s, rest 0.1 s, fade in 0.5 s, rest 0.1 s, again.
struct Sample {
    // Seconds since Begin; lists must be in rising order, because RunTo cannot go back.
    double at;
    float opacity;
};
// One round takes 1.2 s. 0.25 is halfway through the fade-out, 0.55 lies in the dark rest, 0.85 is
// 0.25 s into the fade-in that began at 0.6, 1.15 lies in the bright rest, and 1.45 is halfway
// through the next fade-out.
constexpr Sample kBlinkRhythm[] = {{0.25, 0.5f}, {0.55, 0}, {0.85, 0.5f}, {1.15, 1}, {1.45, 0.5f}};

template <class Effect>
void ExpectBlinkRhythm(FadingEffectsTest& test, const char* what) {
    for (float frame : FadingEffectsTest::kFrameRates) {
        test.Fresh(frame);
        Effect& effect = test.Add<Effect, Image>();
        test.Begin();
        for (const Sample& s : kBlinkRhythm) {
            test.RunTo(s.at);
            // A step lands within a frame, so the fade may start up to one frame late.
            EXPECT_NEAR(Opacity(effect), s.opacity, 2 * frame / 0.5f + 1e-3)
                << what << " at " << s.at << " s, frame " << frame;
        }
    }
}

TEST_F(FadingEffectsTest, BlinkFadesOutFirstAndKeepsItsPaceAtAnyFrameRate) {
    ExpectBlinkRhythm<blink>(*this, "blink");
    ExpectBlinkRhythm<blinkColor>(*this, "blinkColor");
}

TEST_F(FadingEffectsTest, BlinkWithoutInitOnStartWaitsForStartBlink) {
    blink& b = Add<blink, Image>();
    // Has to be set before Begin, whose frame starts the effect.
    b.initOnStart = false;
    Begin();
    RunTo(1);
    EXPECT_FLOAT_EQ(Opacity(b), 1);
    b.StartBlink();
    // A quarter of a second after StartBlink, half of the 0.5 s fade-out is done.
    RunTo(1.25);
    EXPECT_NEAR(Opacity(b), 0.5f, 0.05f);
}

TEST_F(FadingEffectsTest, StopBlinkShowsTheImageAtOnceAndForGood) {
    for (double stop_at : {0.0, 0.3}) {  // not yet blinking, and halfway through a fade-out
        Fresh(kFrame);
        blink& b = Add<blink, Image>();
        b.initOnStart = stop_at > 0;
        Begin();
        RunTo(stop_at);
        b.StopBlink();
        EXPECT_FLOAT_EQ(Opacity(b), 1) << stop_at;
        EXPECT_TRUE(b.Fields()["showing"]);
        RunTo(stop_at + 2);
        EXPECT_FLOAT_EQ(Opacity(b), 1) << stop_at;
        b.StartBlink();  // first fades out
        RunTo(stop_at + 2.25);
        EXPECT_NEAR(Opacity(b), 0.5f, 0.05f) << stop_at;
    }
}

TEST_F(FadingEffectsTest, BlinkOfNoLengthSwitchesEveryTenthOfASecond) {
    blink& b = Add<blink, Image>();
    b.blinkTime = 0;
    Begin();
    // With no fade only the 0.1 s rests remain, so the image is off until 0.1, on until 0.2, and
    // so on. Each sample falls mid-rest, clear of the switches.
    for (const Sample& s : {Sample{0.05, 0}, {0.15, 1}, {0.25, 0}, {0.35, 1}}) {
        RunTo(s.at);
        EXPECT_FLOAT_EQ(Opacity(b), s.opacity) << s.at;
    }
}

TEST_F(FadingEffectsTest, BlinkAlphaFadesOutInAndHoldsAtAnyFrameRate) {
    // No rest at opacity 0: the fade-in follows the fade-out at once.
    const Sample samples[] = {{0.25, 0.5f}, {0.5, 0},     {0.75, 0.5f}, {1.02, 1},
                              {2.9, 1},     {3.25, 0.5f}, {3.75, 0.5f}, {4.02, 1}};
    // The samples describe a round of 3 s: out by 0.5, in by 1, then full until 3. So 3.25 repeats
    // 0.25, and 4.02 repeats 1.02.
    for (float frame : kFrameRates) {
        Fresh(frame);
        blinkAlpha& b = Add<blinkAlpha, CanvasGroup>();
        Begin();
        RunTo(1);
        EXPECT_FLOAT_EQ(GroupOpacity(b), 1);  // still until InitTransition
        // Set to 0 so that the jump to full opacity in InitTransition can be seen.
        b.object().GetComponent<CanvasGroup>()->alpha = 0;
        // The effect has already started; this second call moves time zero, so the samples count
        // from InitTransition.
        Begin();
        b.InitTransition();
        EXPECT_FLOAT_EQ(GroupOpacity(b), 1);  // jumps to full opacity, then fades out
        for (const Sample& s : samples) {
            RunTo(s.at);
            // Each fade ends in the frame that reaches its target: no lag builds up.
            EXPECT_NEAR(GroupOpacity(b), s.opacity, frame / 0.5f + 1e-3)
                << s.at << " s, frame " << frame;
        }
    }
}

TEST_F(FadingEffectsTest, BlinkAlphaStartedAgainRunsOneChain) {
    blinkAlpha& b = Add<blinkAlpha, CanvasGroup>();
    Begin();
    b.InitTransition();
    RunTo(0.2);
    b.InitTransition();
    // Counted from the restart at 0.2, the fade-out is half done at 0.45 and complete at 0.7.
    RunTo(0.45);
    EXPECT_NEAR(GroupOpacity(b), 0.5f, 0.05f);
    RunTo(0.71);
    EXPECT_NEAR(GroupOpacity(b), 0, 0.05f);  // an earlier chain would be fading in by now
}

TEST_F(FadingEffectsTest, EffectsWithoutTheirWidgetLogOnceAndDoNothing) {
    LogCapture log;
    Add<blink>();
    Add<blinkColor>();
    Add<lightAfterSeconds>();
    // This effect waits for InitTransition, so it is called by hand to make the missing group
    // show.
    Add<blinkAlpha>().InitTransition();
    Begin();
    RunTo(10);
    for (const char* line : {"blink: no image", "blinkColor: no image",
                             "lightAfterSeconds: no image", "blinkAlpha: no widget group"})
        EXPECT_TRUE(log.Contains(line)) << line;
    EXPECT_EQ(log.lines().size(), 4u);  // once each, not once a step
}

TEST_F(FadingEffectsTest, LightStartsHiddenThenGlowsForItsDrawnSpans) {
    Fresh(1.0f / 32);
    lightAfterSeconds& light = Add<lightAfterSeconds, Image>();
    Begin();
    EXPECT_FLOAT_EQ(Opacity(light), 0);
    // When the light last switched, or 0 before the first switch. The first dark span is therefore
    // not recorded, as no switch marks its beginning.
    double changed = 0;
    bool was = false;
    std::vector<double> lit, dark;
    while (Elapsed() < 200) {
        engine.Frame(frame());
        const bool now = light.Fields()["showing"];
        if (now != was) {
            if (changed > 0)
                (was ? lit : dark).push_back(Elapsed() - changed);
            changed = Elapsed();
            was = now;
        }
        // By 0.6 s after switching on, the fade-in is over and the glow must hold steady.
        if (now && Elapsed() - changed > 0.6) {
            EXPECT_NEAR(Opacity(light), 0.15f, 1e-4);
        }
    }
    // Mid-range spans of 4.5 s lit and 5.5 s dark make a round of 10 s, so 200 s hold about
    // twenty.
    ASSERT_GT(lit.size(), 15u);
    for (double span : lit) {
        EXPECT_GE(span, 3.5 - frame());
        EXPECT_LE(span, 5.5 + frame());
    }
    for (double span : dark) {
        EXPECT_GE(span, 3 - frame());
        EXPECT_LE(span, 8 + frame());
    }
}

TEST_F(FadingEffectsTest, LightWithAFixedShowTimeIsLitExactlyThatLong) {
    for (float frame : kFrameRates) {
        Fresh(frame);
        lightAfterSeconds& light = Add<lightAfterSeconds, Image>();
        // Equal bounds leave nothing to chance in the lit span; the dark spans still vary.
        light.minShowTime = light.maxShowTime = 5;
        Begin();
        double lit_since = -1;
        int spans = 0;
        while (Elapsed() < 40) {
            const bool before = light.Fields()["showing"];
            engine.Frame(frame);
            const bool now = light.Fields()["showing"];
            if (!before && now)
                lit_since = Elapsed();
            if (before && !now && lit_since >= 0) {
                // Seen at frame ends, so to within one frame.
                EXPECT_NEAR(Elapsed() - lit_since, 5, frame + 1e-6) << "frame " << frame;
                ++spans;
            }
        }
        // With 5 s lit and up to 8 s dark, three rounds take at most about 39 of the 40 s.
        EXPECT_GE(spans, 3) << "frame " << frame;
    }
}

}  // namespace
}  // namespace fd::testing
