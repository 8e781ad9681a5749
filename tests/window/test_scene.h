#pragma once

#include <functional>

#include "platform/scene.h"

namespace fd::testing {

/// Where the test scene puts its interface, in screen pixels from the top left of a
/// 540x1170 screen.
struct TestSceneSpots {
    static constexpr Vec2 kPanel{270, 1030};
    static constexpr Vec2 kPanelCorner{47, 958};  // inside the panel's box, outside its rounding
    static constexpr Vec2 kButton{270, 140};
    static constexpr Vec2 kFaded{65, 281};
    static constexpr Vec2 kHiddenByGroup{475, 281};
};

/// The colours the test scene is made of.
struct TestSceneColours {
    static constexpr Color kBackground{0.1f, 0.1f, 0.12f, 1};
    static constexpr Color kPanel{0.95f, 0.95f, 0.95f, 1};
    static constexpr Color kButton{0.95f, 0.6f, 0.15f, 1};
};

/// A scene with one of everything the renderer draws: a camera looking along +z at a red box
/// on the left and a green one on the right, a card showing its front (blue) and one turned
/// round showing its back (yellow), a row of 48 small cards sharing two pictures, and an
/// interface of a rounded panel with a text, a button, a half-faded image and a group faded
/// out completely. `on_click` runs when the button is tapped.
void BuildTestScene(Scene& scene, std::function<void()> on_click);

}  // namespace fd::testing
