#pragma once

#include "platform/component.h"
#include "platform/json_math.h"

namespace fd {

/// A perspective camera; the one on the object tagged "MainCamera" draws the scene.
class Camera : public Component {
  public:
    const char* type_name() const override { return "Camera"; }
    nlohmann::json Fields() const override {
        return {{"field_of_view", field_of_view},
                {"keep_in_view", ToJson(keep_in_view)},
                {"widest_field_of_view", widest_field_of_view},
                {"side_bands", side_bands},
                {"side_bands_full_aspect", side_bands_full_aspect},
                {"near", near_plane},
                {"far", far_plane}};
    }

    /// The vertical field of view, in degrees, on a screen of this width / height: the one
    /// that keeps `keep_in_view` in sight, or `field_of_view` when nothing is to be kept.
    float VerticalFieldOfView(float aspect) const;

    float field_of_view = 60;  // vertical, degrees
    /// Horizontal and vertical angles, in degrees about the view direction, that stay in sight
    /// on a screen of any proportions; zero keeps `field_of_view` whatever the screen.
    Vec2 keep_in_view{0, 0};
    /// What is kept in view never shrinks below the size it has at this vertical field of view:
    /// on very tall screens its sides are cut instead.
    float widest_field_of_view = 70;
    /// On a screen wider than tall, the part of each side, in screen heights, that interface
    /// columns cover: what is kept in view fits between them.
    float side_bands = 0;
    /// The proportions (width / height) from which the side bands have their full width; a
    /// landscape screen narrower than that shrinks its interface, and the bands with it. Zero:
    /// the bands keep their width.
    float side_bands_full_aspect = 0;
    float near_plane = 0.01f;
    float far_plane = 100;
    Color background{0.1f, 0.1f, 0.12f, 1};
};

}  // namespace fd
