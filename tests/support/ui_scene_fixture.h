#pragma once

#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "platform/engine.h"
#include "platform/ui/canvas.h"
#include "platform/ui/rect_transform.h"

namespace fd::testing {

/// An engine whose only scene is one canvas that a test fills with widgets. The screen is the
/// default 540x1170 pixels, so one canvas unit is half a pixel.
struct UiSceneFixture : ::testing::Test {
    using Filler = std::function<void(Scene&, SceneObject& canvas)>;

    Engine engine;

    void Build(Filler fill) {
        engine.RegisterScene("ui", [fill](Scene& scene) {
            SceneObject& canvas = scene.CreateObject("Canvas");
            canvas.AddComponent<Canvas>();
            fill(scene, canvas);
        });
        engine.LoadScene("ui");
        engine.Frame(0);
    }
    Scene& scene() { return *engine.active_scene(); }

    /// A widget of `size` units whose pivot sits at `position` from the anchor point.
    static SceneObject& Widget(Scene& scene, SceneObject& parent, const std::string& name,
                               Vec2 anchor, Vec2 position, Vec2 size, Vec2 pivot = {0.5f, 0.5f}) {
        SceneObject& o = scene.CreateObject(name, &parent);
        auto& rect = o.AddComponent<RectTransform>();
        rect.anchor_min = rect.anchor_max = anchor;
        rect.pivot = pivot;
        rect.anchored_position = position;
        rect.size_delta = size;
        return o;
    }
};

}  // namespace fd::testing
