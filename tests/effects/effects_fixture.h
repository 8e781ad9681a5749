#pragma once

#include <string>

#include <gtest/gtest.h>

#include "platform/engine.h"

namespace fd::testing {

/// An empty scene to which a test adds one object with its effect, run in frames of a chosen
/// length. Times are counted from `Begin`, the frame in which the effect starts.
class EffectsFixture : public ::testing::Test {
  public:
    void SetUp() override { Fresh(kFrame); }

    /// A new empty scene, a reseeded random source and frames of `frame` seconds.
    void Fresh(float frame) {
        frame_ = frame;
        engine.random().Seed(99);
        engine.RegisterScene("fx", [](Scene&) {});
        engine.LoadScene("fx");
        engine.Frame(0);
    }
    Scene& scene() { return *engine.active_scene(); }
    /// A new object with the widgets W, then the effect E.
    template <class E, class... W>
    E& Add() {
        SceneObject& object = scene().CreateObject("effect");
        (object.AddComponent<W>(), ...);
        return object.AddComponent<E>();
    }
    /// Starts what was added; the effect's time counts from here.
    void Begin() {
        engine.Frame(0);
        start_ = engine.clock().time();
    }
    /// Runs frames until `seconds` of game time have passed since `Begin`.
    void RunTo(double seconds) {
        while (engine.clock().time() < start_ + seconds - 1e-9)
            engine.Frame(frame_);
    }
    double Elapsed() { return engine.clock().time() - start_; }
    float frame() const { return frame_; }

    /// 1/128 s: exact in binary, so frame times add up without drift.
    static constexpr float kFrame = 1.0f / 128;
    /// 30, 60 and 144 frames a second, for the effects whose pace must not follow the rate.
    static constexpr float kFrameRates[] = {1.0f / 30, 1.0f / 60, 1.0f / 144};

    Engine engine;

  private:
    float frame_ = kFrame;
    double start_ = 0;
};

}  // namespace fd::testing
