#pragma once

#include "platform/gl/frame_stats.h"
#include "platform/gl/mesh_draw_list.h"
#include "platform/gl/shader_program.h"
#include "platform/gl/shape_meshes.h"
#include "platform/gl/texture_cache.h"

namespace fd {

/// Draws the meshes of a draw list, lit by one soft key light, a camera fill and a sky ambient.
/// Shapes with one picture on every face (boxes, quads) take a program with one texture fetch,
/// cards and coins the one that picks front, back or plain by face; each mesh costs its
/// uniforms and only the binds that differ from the mesh before it.
class MeshPass {
  public:
    /// Builds the programs (from `binaries` where they keep them) and the shapes in the current
    /// GL context.
    explicit MeshPass(ProgramBinaries* binaries = nullptr);
    /// Whether the program compiled.
    bool ready() const { return ready_; }
    /// Draws the list into the current viewport (of `width` by `height` pixels), with depth
    /// testing.
    void Draw(const MeshDrawList& list, TextureCache& textures, FrameStats& stats, int width,
              int height);
    /// Draws only the meshes that may cover `part` of the viewport (of `width` by `height`
    /// pixels), to draw that part again under a scissor.
    void DrawPart(const MeshDrawList& list, TextureCache& textures, FrameStats& stats,
                  const PixelRect& part, int width, int height);

  private:
    struct Bound {
        int program = -1;
        int shape = -1;
        GLuint main = 0;
        GLuint back = 0;
        int mirrored = -1;
    };
    // How the frame's meshes reach the viewport's pixels, for the detail their pictures need.
    struct Viewport {
        glm::mat4 clip_from_world{1};
        int width = 0;
        int height = 0;
    };
    template <class Wanted>
    void DrawWanted(const MeshDrawList& list, TextureCache& textures, FrameStats& stats,
                    Viewport viewport, const Wanted& wanted);
    void SetFrameUniforms(const CameraView& view);
    void DrawOne(const MeshDraw& d, TextureCache& textures, Bound& bound, FrameStats& stats);

    ShaderProgram programs_[2];  // one picture; by face
    bool ready_ = false;
    ShapeMeshes shapes_;
};

}  // namespace fd
