#pragma once

#include <GLES3/gl3.h>

#include "platform/gl/frame_stats.h"
#include "platform/gl/glyph_atlas.h"
#include "platform/gl/shader_program.h"
#include "platform/gl/texture_cache.h"
#include "platform/gl/ui_geometry.h"

namespace fd {

/// Draws the user-interface quads over the 3D picture: one vertex upload per frame and one draw
/// call per run, each with the cheapest program that draws it.
class UiPass {
  public:
    /// Builds the program and buffers in the current GL context.
    UiPass();
    ~UiPass();
    UiPass(const UiPass&) = delete;
    UiPass& operator=(const UiPass&) = delete;

    /// Whether the program compiled.
    bool ready() const { return ready_; }
    /// Draws `geometry` on a screen of `screen_size` pixels (the current viewport).
    void Draw(const UiGeometry& geometry, GlyphAtlas& atlas, TextureCache& textures,
              Vec2 screen_size, FrameStats& stats);

  private:
    void UploadAtlas(GlyphAtlas& atlas);
    void SetScreenSize(Vec2 screen_size);
    void EnsureIndices(int quads);

    static constexpr int kShades = 3;  // one program for each UiShade
    ShaderProgram programs_[kShades];
    bool ready_ = false;
    GLuint vao_ = 0;
    GLuint vertex_buffer_ = 0;
    GLuint index_buffer_ = 0;
    int index_quads_ = 0;
    GLuint atlas_texture_ = 0;
    int atlas_generation_ = -1;
};

}  // namespace fd
