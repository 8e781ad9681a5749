#pragma once

#include <GLES3/gl3.h>

#include <vector>

#include "platform/gl/frame_stats.h"
#include "platform/gl/glyph_atlas.h"
#include "platform/gl/picture_copies.h"
#include "platform/gl/shader_program.h"
#include "platform/gl/texture_cache.h"
#include "platform/gl/ui_geometry.h"

namespace fd {

/// Draws the user-interface quads over the 3D picture: one vertex upload per frame and one draw
/// call per run, each with the cheapest program that draws it.
class UiPass {
  public:
    /// Builds the programs (from `binaries` where they keep them) and buffers in the current GL
    /// context.
    explicit UiPass(ProgramBinaries* binaries = nullptr);
    ~UiPass();
    UiPass(const UiPass&) = delete;
    UiPass& operator=(const UiPass&) = delete;

    /// Whether the program compiled.
    bool ready() const { return ready_; }
    /// Uploads the quads of `geometry` for a screen of `screen_size` pixels and the glyphs it
    /// uses, and paints the copies of the picture runs that stay put; before anything else of
    /// the frame is drawn, since painting binds other framebuffers. Leaves framebuffer 0 bound.
    void Prepare(const UiGeometry& geometry, GlyphAtlas& atlas, TextureCache& textures,
                 Vec2 screen_size);
    /// Draws `geometry`, as prepared, on a screen of `screen_size` pixels (the current viewport).
    void Draw(const UiGeometry& geometry, TextureCache& textures, Vec2 screen_size,
              FrameStats& stats);
    /// Whether the next frame drawn is the first, which draws with fewer programs; its picture
    /// is the others' within a few levels of a colour.
    bool launch_frame() const { return launch_frame_; }
    /// Whether still picture runs are drawn from kept copies (on by default).
    void set_copy_pictures(bool copy) { copies_.set_enabled(copy); }

  private:
    void UploadAtlas(GlyphAtlas& atlas);
    void UploadAtlasRows(const GlyphAtlas& atlas, int begin, int end);
    static bool GlyphsAlone(const UiBatch& batch);
    UiShade DrawnShade(const UiBatch& batch) const;
    int QuadsPerDraw(const UiBatch& batch) const;
    ShaderProgram& ProgramFor(const UiBatch& batch);
    void SetScreenSize(Vec2 screen_size);
    static void SetTarget(ShaderProgram& program, Vec2 size, Vec2 offset);
    void EnsureIndices(int quads);
    // What is bound while the runs are drawn, so that each draw changes only what differs.
    enum class Blend { Off, Straight, Weighted };
    struct DrawState {
        GLuint program = 0;
        GLuint bound = 0;
        Blend blend = Blend::Straight;
    };
    void AppendCopyQuads();
    void PaintCopies(const std::vector<PictureCopies::PaintItem>& items, Vec2 target,
                     TextureCache& textures);
    void StagePaint(const std::vector<PictureCopies::PaintItem>& items);
    void PaintAlike(const PictureCopies::PaintItem& item, int first, int quads,
                    TextureCache& textures);
    static void SetBlend(Blend blend, DrawState& state);
    static void UseProgram(ShaderProgram& program, DrawState& state, FrameStats& stats);
    static void BindTexture(GLuint texture, DrawState& state, FrameStats& stats);
    void DrawRun(const UiBatch& batch, int first, int count, TextureCache& textures,
                 DrawState& state, FrameStats& stats);
    void DrawCopies(const PictureCopies::Copy& first, int index, int count, DrawState& state,
                    FrameStats& stats);
    // Copies `first`.. waiting to go in one draw.
    struct CopyDraw {
        int first = 0;
        int count = 0;
    };
    void QueueCopy(int k, CopyDraw& open, DrawState& state, FrameStats& stats);
    void FlushCopies(CopyDraw& open, DrawState& state, FrameStats& stats);
    static void DrawQuads(int first, int count, int per_draw);

    static constexpr int kShades = 3;  // one program for each UiShade
    ShaderProgram programs_[kShades];
    ShaderProgram copy_program_;
    ShaderProgram glyph_program_;  // runs of glyphs alone
    PictureCopies copies_;
    std::vector<UiVertex> staging_;  // this frame's quads, as uploaded
    // The quads of copies being painted, moved to where their copies go, drawn together.
    std::vector<UiVertex> paint_vertices_;
    std::vector<std::size_t> paint_order_;
    GLuint paint_vao_ = 0;
    GLuint paint_buffer_ = 0;
    int quads_ = 0;  // prepared for this frame
    bool ready_ = false;
    bool launch_frame_ = true;
    GLuint vao_ = 0;
    GLuint vertex_buffer_ = 0;
    GLuint index_buffer_ = 0;
    int index_quads_ = 0;
    GLuint atlas_texture_ = 0;
    int atlas_generation_ = -1;
};

}  // namespace fd
