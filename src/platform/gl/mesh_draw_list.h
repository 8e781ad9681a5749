#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "platform/gl/camera_view.h"
#include "platform/gl/fingerprint.h"
#include "platform/gl/pixel_rect.h"
#include "platform/render/mesh_renderer.h"

namespace fd {

/// One mesh renderer to draw this frame.
struct MeshDraw {
    MeshShape shape = MeshShape::Box;
    std::shared_ptr<Texture> main;
    std::shared_ptr<Texture> back;
    glm::mat4 model{1};
    Color color{1, 1, 1, 1};
    bool lit = true;
    bool mirrored = false;                 // a negative scale turns the triangles' winding round
    float depth = 0;                       // distance along the view direction
    const MeshRenderer* source = nullptr;  // the renderer, to follow the mesh between frames
    std::uint64_t print = 0;  // what it draws: shape, pictures and their revisions, pose, colour
    Vec2 screen_min{-1, -1};  // the part of the screen it may cover, from -1 to 1 across
    Vec2 screen_max{1, 1};
};

/// The whole pixels a mesh may cover on a screen of this size, with a pixel to spare on every
/// side; empty when it lies off the screen.
PixelRect PixelsCovered(const MeshDraw& d, int width, int height);

/// The shown meshes of a scene as the main camera sees them, sorted for drawing: opaque ones
/// near to far (at equal depths, by shape and picture), see-through ones far to near.
class MeshDrawList {
  public:
    /// Gathers the meshes of `scene` for a screen of this aspect; without a main camera the
    /// list stays empty.
    void Collect(const Scene& scene, float aspect);

    /// The main camera's view, none without a main camera.
    const std::optional<CameraView>& camera() const { return camera_; }
    /// The solid meshes, near to far.
    const std::vector<MeshDraw>& opaque() const { return opaque_; }
    /// The see-through meshes, far to near.
    const std::vector<MeshDraw>& transparent() const { return transparent_; }
    /// A print of everything gathered, equal between frames that would look the same.
    std::uint64_t fingerprint() const { return fingerprint_; }
    /// A print of the camera's view and background alone.
    std::uint64_t view_print() const { return view_print_; }

  private:
    void Gather(const Scene& scene, Fingerprint& print);
    void SortNearToFar();

    std::vector<MeshRenderer*> renderers_;
    const Scene* renderers_scene_ = nullptr;
    std::uint64_t renderers_version_ = 0;
    std::optional<CameraView> camera_;
    std::vector<MeshDraw> opaque_;
    std::vector<MeshDraw> transparent_;
    std::uint64_t fingerprint_ = 0;
    std::uint64_t view_print_ = 0;
};

}  // namespace fd
