#pragma once

#include <vector>

#include "platform/math.h"

namespace fd {

class Canvas;
class Scene;
class SceneObject;

/// One shown object of a user interface, placed on the screen.
struct UiNode {
    SceneObject* object = nullptr;
    /// From the node's own rectangle (canvas units, origin at its bottom left, y up) to screen
    /// pixels (origin at the bottom left of the game screen, y up).
    glm::mat3 to_screen{1};
    /// The rectangle's size in canvas units.
    Vec2 size{0, 0};
    /// The product of the canvas-group opacities from the canvas down to this node.
    float opacity = 1;
    /// False when a canvas group on the way down refuses taps.
    bool interactable = true;
};

/// Places every shown object under the scene's canvases on a screen, in drawing order: canvases
/// by sort order, then parents before children, children in order. Each canvas covers the
/// whole screen, scaled so that its reference size's shorter side spans the screen's shorter
/// side; widgets anchored to its edges follow them. On a screen wider than tall a widget with a
/// landscape rectangle takes that place instead of its upright one.
class CanvasLayout {
  public:
    /// Canvas units a landscape screen is at least wide, so that side columns and what stands
    /// between them fit: on a nearly square screen the widgets shrink rather than crowd.
    static constexpr float kLandscapeWidth = 1920;

    /// The shown user-interface objects of `scene` on a screen of `screen_size` pixels.
    static std::vector<UiNode> Build(const Scene& scene, Vec2 screen_size);
    /// The size, in canvas units, of `canvas` on a screen of `screen_size` pixels.
    static Vec2 CanvasSize(const Canvas& canvas, Vec2 screen_size);
    /// Whether a screen of this size takes the landscape arrangement.
    static bool IsLandscape(Vec2 screen_size);
    /// The screen point (pixels, y up) of a point of the node's rectangle.
    static Vec2 ToScreen(const UiNode& node, Vec2 local);
    /// Whether a screen point (pixels, y up) lies inside the node's rectangle.
    static bool Contains(const UiNode& node, Vec2 screen_point);
    /// How many screen pixels one canvas unit of the node covers.
    static float PixelsPerUnit(const UiNode& node);
    /// Whether the node is drawn without rotation or shear, so glyphs can snap to pixels.
    static bool AxisAligned(const UiNode& node);
};

}  // namespace fd
