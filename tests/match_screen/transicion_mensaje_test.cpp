/*
 * Checks the opacity and size of a transicionMensaje banner over simulated time. BannerScene
 * builds a scene with one banner and a recorder that stores its alpha and horizontal scale on
 * physics steps, and ShownCurve returns the alphas recorded for one message. Curve positions
 * become seconds by counting steps of 0.02 s, so the tests do not rely on frame times.
 */
#include "match_screen/transicionMensaje.h"

#include <gtest/gtest.h>

#include "platform/engine.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text_label.h"

namespace fd {
namespace {

// Samples the banner after each of its physics steps.
class AlphaRecorder : public Component {
  public:
    const char* type_name() const override { return "AlphaRecorder"; }
    void FixedUpdate() override {
        alphas.push_back(banner->Fields()["alpha"].get<float>());
        scales.push_back(banner->object().transform().local_scale().x);
    }
    transicionMensaje* banner = nullptr;
    std::vector<float> alphas;
    std::vector<float> scales;
};

struct BannerScene {
    explicit BannerScene(float growth = 1) {
        // The pointers are filled while the scene is built, so they stay null until LoadScene has
        // run this builder.
        engine.RegisterScene("s", [this, growth](Scene& scene) {
            SceneObject& o = scene.CreateObject("mensaje");
            o.set_tag("mensaje");
            o.AddComponent<RectTransform>();
            o.AddComponent<TextLabel>();
            banner = &o.AddComponent<transicionMensaje>();
            banner->Crecimiento = growth;
            recorder = &scene.CreateObject("recorder").AddComponent<AlphaRecorder>();
            recorder->banner = banner;
        });
        engine.LoadScene("s");
        engine.Frame(0);
        // Drops samples taken while the scene started, so index 0 is the first step after
        // MostrarMensaje.
        recorder->alphas.clear();
        recorder->scales.clear();
    }
    Engine engine;
    transicionMensaje* banner = nullptr;
    AlphaRecorder* recorder = nullptr;
};

std::vector<float> ShownCurve(float frame) {
    BannerScene s;
    s.banner->MostrarMensaje("hola", 1.5f);
    s.engine.RunFor(3.5f, frame);
    return s.recorder->alphas;
}

TEST(TransicionMensaje, OpacityCurveDoesNotDependOnTheFrameRate) {
    const std::vector<float> slow = ShownCurve(1.0f / 20);
    const std::vector<float> fast = ShownCurve(1.0f / 144);
    const std::size_t steps = std::min(slow.size(), fast.size());
    // 3.5 s at 0.02 s a step gives about 175 samples; the bound keeps the comparison from passing
    // on short curves.
    ASSERT_GT(steps, 150u);
    for (std::size_t i = 0; i < steps; ++i)
        ASSERT_FLOAT_EQ(slow[i], fast[i]) << "step " << i;
}

TEST(TransicionMensaje, FadesInOverItsDurationThenOutAndEnds) {
    const std::vector<float> curve = ShownCurve(1.0f / 60);
    const auto peak = std::max_element(curve.begin(), curve.end()) - curve.begin();
    // The index starts at 0, so a peak at index 74 means 75 steps, or 1.5 s.
    EXPECT_NEAR(static_cast<float>(peak + 1) * 0.02f, 1.5f, 0.03f) << "opaque after 1.5 s";
    // The search starts at the peak because the curve may also be 0 before it.
    const auto end = std::find(curve.begin() + peak, curve.end(), 0.0f) - curve.begin();
    EXPECT_NEAR(static_cast<float>(end - peak) * 0.02f, 1.43f, 0.04f) << "gone about 1.43 s later";
    EXPECT_EQ(curve.back(), 0.0f);
}

TEST(TransicionMensaje, NewMessageDuringFadeOutCarriesOnFading) {
    BannerScene s;
    s.banner->MostrarMensaje("uno", 1.5f);
    s.engine.RunFor(2.0f, 0.02f);  // past the peak, fading out
    const float before = s.banner->Fields()["alpha"].get<float>();
    s.banner->MostrarMensaje("dos", 1.5f);
    s.engine.Frame(0.02f);
    EXPECT_LT(s.banner->Fields()["alpha"].get<float>(), before);
    EXPECT_EQ(s.banner->object().GetComponent<TextLabel>()->text, "dos");
}

TEST(TransicionMensaje, GrowthResetsAtTheEndAndAppliesOnceMore) {
    BannerScene s(1.01f);
    s.banner->MostrarMensaje("hola", 1.5f);
    s.engine.RunFor(1.0f, 0.02f);
    // Growth multiplies per step: 1.01 to the 50th power is about 1.64 after one second.
    EXPECT_GT(s.banner->object().transform().local_scale().x, 1.4f);
    s.engine.RunFor(3.0f, 0.02f);
    EXPECT_FLOAT_EQ(s.banner->object().transform().local_scale().x, 1.01f);
    EXPECT_FALSE(s.banner->Fields()["enTransicion"].get<bool>());
}

}  // namespace
}  // namespace fd
