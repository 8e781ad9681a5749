#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <vector>

#include "platform/gl/font_library.h"
#include "platform/gl/frame_stats.h"
#include "platform/gl/glyph_atlas.h"
#include "platform/gl/mesh_draw_list.h"
#include "platform/gl/mesh_pass.h"
#include "platform/gl/pixel_rect.h"
#include "platform/gl/program_binaries.h"
#include "platform/gl/table_cache.h"
#include "platform/gl/texture_cache.h"
#include "platform/gl/ui_geometry.h"
#include "platform/gl/ui_pass.h"
#include "platform/renderer.h"

namespace fd {

/// An RGBA picture read back from the screen, rows from the top.
struct ScreenPicture {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;
};

/// Draws scenes with OpenGL ES 3.0: the main camera's view of the lit meshes, then the user
/// interface on top. A frame that would look exactly like the last one is not drawn again.
class GlRenderer : public Renderer {
  public:
    /// A renderer for the GL context current on this thread; null (with a log line) when its
    /// interface shader cannot be built. With a `program_file`, the linked shader programs are
    /// kept there as the driver's binaries for the next launch.
    static std::unique_ptr<GlRenderer> Create(const std::filesystem::path& program_file = {});
    ~GlRenderer() override;

    void Render(Scene& scene) override;

    /// Where to draw: the drawable's size and, inside it, the game screen; the rest is black.
    void SetTarget(Vec2 drawable_size, PixelRect screen);
    /// Draws every frame, changed or not (for screenshots and frame-time measurements).
    void set_always_draw(bool always) { always_draw_ = always; }
    /// Whether interface quads hidden under later opaque ones are left out (on by default).
    void set_cull_hidden(bool cull) { ui_.set_cull_hidden(cull); }
    /// Whether pictures drawn at half their size or smaller leave their largest level out of the
    /// driver's memory (on by default; a test turns it off to compare).
    void set_reduce_pictures(bool reduce) { textures_.set_reduce(reduce); }
    /// How many pictures are on the GPU without their largest level.
    std::size_t pictures_reduced() const { return textures_.reduced(); }
    /// Whether interface pictures that stay put are drawn from copies kept at their drawn size
    /// (on by default; a test or a measurement turns it off to compare).
    void set_copy_pictures(bool copy) {
        if (ui_pass_)
            ui_pass_->set_copy_pictures(copy);
    }
    /// Runs frames without drawing them, to fast-forward to the picture that matters.
    void set_skip_drawing(bool skip) { skip_drawing_ = skip; }
    /// Draws the next frame even if nothing changed (after the window was uncovered or resized).
    void RequestRedraw() { redraw_requested_ = true; }

    /// Whether the last Render call drew (so the window needs its buffers swapped).
    bool drew_last_frame() const { return drew_; }
    /// Whether the last rendered frame differed from the one before it.
    bool picture_changed() const { return changed_; }
    /// Counts of the last drawn frame.
    const FrameStats& stats() const { return stats_; }
    /// The shader programs kept between launches.
    const ProgramBinaries& program_binaries() const { return *binaries_; }
    /// The game screen as last drawn.
    ScreenPicture ReadScreen() const;

  private:
    GlRenderer();
    PixelRect ScreenRect(const Scene& scene) const;
    void Draw(const PixelRect& screen);
    void ClearScreen();  // the screen's part of the window, to the camera's background
    MeshPass* ReadyMeshPass();
    void DrawTable(MeshPass& pass, const PixelRect& screen);
    // Starts decoding the frame's pictures that are not uploaded: those of the meshes `table`
    // draws on `screen` (none without a table), then the interface's.
    void PrefetchPictures(const PixelRect& screen, const TableCache::Plan* table);

    std::unique_ptr<ProgramBinaries> binaries_;
    std::unique_ptr<MeshPass> mesh_pass_;
    std::unique_ptr<UiPass> ui_pass_;
    TextureCache textures_;
    FontLibrary fonts_;
    GlyphAtlas atlas_;
    MeshDrawList meshes_;
    UiGeometry ui_;
    TableCache table_;
    bool fonts_tried_ = false;
    Vec2 drawable_{0, 0};
    PixelRect screen_;
    bool has_target_ = false;
    std::uint64_t last_print_ = 0;
    bool always_draw_ = false;
    bool skip_drawing_ = false;
    bool redraw_requested_ = true;
    bool table_failed_ = false;  // logged once
    bool drew_ = false;
    bool changed_ = true;
    long frames_ = 0;
    std::vector<std::shared_ptr<Texture>> pictures_;  // the frame's, kept for its capacity
    FrameStats stats_;
};

}  // namespace fd
