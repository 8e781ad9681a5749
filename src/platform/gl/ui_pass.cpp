#include "platform/gl/ui_pass.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <tuple>
#include <vector>

#include "platform/gl/texel_copy.h"
#include "platform/gl/window_order.h"

namespace fd {
namespace {

constexpr const char* kVertexShader = R"(#version 300 es
layout(location = 0) in vec2 a_position;
layout(location = 1) in vec2 a_uv;
layout(location = 2) in vec4 a_color;
layout(location = 3) in vec2 a_local;
layout(location = 4) in vec2 a_half_size;
layout(location = 5) in float a_radius;
layout(location = 6) in float a_fill;
uniform vec2 u_screen_size;
uniform vec2 u_offset;  // the screen's pixel drawn at the target's (0, 0)
out vec2 v_uv;
out vec4 v_color;
out vec2 v_local;
out vec2 v_half_size;
out float v_radius;
out float v_fill;
void main() {
    v_uv = a_uv;
    v_color = a_color;
    v_local = a_local;
    v_half_size = a_half_size;
    v_radius = a_radius;
    v_fill = a_fill;
    gl_Position = vec4((a_position - u_offset) / u_screen_size * 2.0 - 1.0, 0.0, 1.0);
}
)";

// The glyphs' vertices: a slot each for the colour and the texel's place, since the driver's
// row-by-row code misreads a texture coordinate that shares its slot with a colour.
constexpr const char* kGlyphVertexShader = R"(#version 300 es
layout(location = 0) in vec2 a_position;
layout(location = 1) in vec2 a_uv;
layout(location = 2) in vec4 a_color;
uniform vec2 u_screen_size;
uniform vec2 u_offset;
out vec4 v_color;
out vec4 v_uv;
void main() {
    v_color = a_color;
    v_uv = vec4(a_uv, 0.0, 1.0);
    gl_Position = vec4((a_position - u_offset) / u_screen_size * 2.0 - 1.0, 0.0, 1.0);
}
)";

constexpr const char* kFlatShader = R"(#version 300 es
precision mediump float;
in vec4 v_color;
out vec4 o_color;
void main() {
    o_color = v_color;
}
)";

// Pictures and glyphs.
constexpr const char* kTexturedShader = R"(#version 300 es
precision mediump float;
in vec2 v_uv;
in vec4 v_color;
in float v_fill;
uniform sampler2D u_texture;
out vec4 o_color;
void main() {
    vec4 color = v_color;
    vec4 texel = texture(u_texture, v_uv);
    if (v_fill < 0.5) {
        color *= texel;
    } else if (v_fill < 1.5) {
        color.a *= texel.a;
    }
    o_color = color;
}
)";

// Glyphs alone: white texels whose alpha is the coverage, times the colour, at full precision,
// which the driver runs by its row-by-row code.
constexpr const char* kGlyphShader = R"(#version 300 es
precision highp float;
in vec4 v_uv;
in vec4 v_color;
uniform highp sampler2D u_texture;
out vec4 o_color;
void main() {
    o_color = v_color * texture(u_texture, v_uv.xy);
}
)";

constexpr const char* kRoundedShader = R"(#version 300 es
precision mediump float;
in vec2 v_uv;
in vec4 v_color;
in vec2 v_local;
in vec2 v_half_size;
in float v_radius;
in float v_fill;
uniform sampler2D u_texture;
out vec4 o_color;
void main() {
    vec4 color = v_color;
    if (v_fill < 0.5) {
        color *= texture(u_texture, v_uv);
    } else if (v_fill < 1.5) {
        color.a *= texture(u_texture, v_uv).a;
    }
    if (v_radius > 0.0) {
        // Signed distance to the rounded rectangle, softened over one pixel.
        vec2 q = abs(v_local) - v_half_size + v_radius;
        float d = length(max(q, 0.0)) + min(max(q.x, q.y), 0.0) - v_radius;
        color.a *= clamp(0.5 - d, 0.0, 1.0);
    }
    o_color = color;
}
)";

// The software driver takes the vertices of a draw in parts of at most 4 KB, each vertex 16 bytes
// for its position and 16 for each input of the fragment program. A part that ends between a
// quad's two triangles makes it fill every quad of that part as two triangles rather than as a
// rectangle, and a tile with a triangle in it is never filled by its row-by-row code: so quads
// go in draws that fit in one part, which takes a vertex fewer than would fill it.
constexpr int QuadsFitting(int fragment_inputs) {
    return (4096 / (16 * (1 + fragment_inputs)) - 1) / 4;
}
// By program: flat, the colour; textured, uv, colour and fill; rounded, those and the corner
// maths' three.
constexpr int kQuadsPerDraw[] = {QuadsFitting(1), QuadsFitting(3), QuadsFitting(6)};
constexpr int kCopyQuadsPerDraw = QuadsFitting(1);   // uv
constexpr int kGlyphQuadsPerDraw = QuadsFitting(2);  // colour, and uv in a slot of its own

void Attribute(GLuint index, GLint size, std::size_t offset) {
    glEnableVertexAttribArray(index);
    glVertexAttribPointer(index, size, GL_FLOAT, GL_FALSE, sizeof(UiVertex),
                          reinterpret_cast<const void*>(offset));
}

// The vertices' parts, as the vertex shader takes them, in the bound vertex array.
void VertexLayout() {
    Attribute(0, 2, offsetof(UiVertex, position));
    Attribute(1, 2, offsetof(UiVertex, uv));
    Attribute(2, 4, offsetof(UiVertex, color));
    Attribute(3, 2, offsetof(UiVertex, local));
    Attribute(4, 2, offsetof(UiVertex, half_size));
    Attribute(5, 1, offsetof(UiVertex, radius));
    Attribute(6, 1, offsetof(UiVertex, fill));
}

}  // namespace

UiPass::UiPass(ProgramBinaries* binaries) {
    const char* fragments[kShades] = {kFlatShader, kTexturedShader, kRoundedShader};
    const char* names[kShades] = {"ui flat", "ui textured", "ui rounded"};
    for (int i = 0; i < kShades; ++i) {
        if (!programs_[i].Build(names[i], kVertexShader, fragments[i], binaries))
            return;
        glUseProgram(programs_[i].id());
        if (i != static_cast<int>(UiShade::Flat))
            glUniform1i(programs_[i].Uniform("u_texture"), 0);
    }
    // A kept copy of a run is drawn one texel to a pixel: a single fetch, which the driver copies
    // with its fast code.
    if (!copy_program_.Build("ui copy", kVertexShader, kTexelCopyShader, binaries))
        return;
    if (!glyph_program_.Build("ui glyphs", kGlyphVertexShader, kGlyphShader, binaries))
        return;
    glUseProgram(glyph_program_.id());
    glUniform1i(glyph_program_.Uniform("u_texture"), 0);
    glUseProgram(copy_program_.id());
    glUniform1i(copy_program_.Uniform("u_texture"), 0);
    ready_ = true;
    glGenVertexArrays(1, &vao_);
    glBindVertexArray(vao_);
    glGenBuffers(1, &vertex_buffer_);
    glGenBuffers(1, &index_buffer_);
    glBindBuffer(GL_ARRAY_BUFFER, vertex_buffer_);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, index_buffer_);
    VertexLayout();
    glGenVertexArrays(1, &paint_vao_);
    glBindVertexArray(paint_vao_);
    glGenBuffers(1, &paint_buffer_);
    glBindBuffer(GL_ARRAY_BUFFER, paint_buffer_);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, index_buffer_);
    VertexLayout();
    glBindVertexArray(0);
    glGenTextures(1, &atlas_texture_);
}

UiPass::~UiPass() {
    glDeleteVertexArrays(1, &vao_);
    glDeleteVertexArrays(1, &paint_vao_);
    glDeleteBuffers(1, &vertex_buffer_);
    glDeleteBuffers(1, &paint_buffer_);
    glDeleteBuffers(1, &index_buffer_);
    glDeleteTextures(1, &atlas_texture_);
}

void UiPass::EnsureIndices(int quads) {
    if (quads <= index_quads_)
        return;
    int wanted = index_quads_ ? index_quads_ : 256;
    while (wanted < quads)
        wanted *= 2;
    std::vector<GLuint> indices;
    indices.reserve(static_cast<std::size_t>(wanted) * 6);
    for (GLuint q = 0; q < static_cast<GLuint>(wanted); ++q) {
        const GLuint v = q * 4;
        indices.insert(indices.end(), {v, v + 1, v + 2, v, v + 2, v + 3});
    }
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(GLuint)),
                 indices.data(), GL_STATIC_DRAW);
    index_quads_ = wanted;
}

void UiPass::UploadAtlasRows(const GlyphAtlas& atlas, int begin, int end) {
    constexpr int kBand = 64;  // rows a time: a quarter of a megabyte at most
    const int side = atlas.side();
    const GLenum format = HasWindowOrder() ? kWindowOrder : GL_RGBA;
    std::vector<std::uint8_t> rows_texels;
    for (int y = begin; y < end; y += kBand) {
        const int rows = std::min(kBand, end - y);
        const std::size_t texels = static_cast<std::size_t>(side) * static_cast<std::size_t>(rows);
        rows_texels.assign(texels * 4, 255);
        const std::uint8_t* coverage = atlas.pixels().data() + static_cast<std::size_t>(y) * side;
        for (std::size_t i = 0; i < texels; ++i)
            rows_texels[i * 4 + 3] = coverage[i];
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, y, side, rows, format, GL_UNSIGNED_BYTE,
                        rows_texels.data());
    }
}

void UiPass::UploadAtlas(GlyphAtlas& atlas) {
    const int side = atlas.side();
    if (atlas.generation() != atlas_generation_) {
        // A cleared or grown atlas gets a new texture.
        glDeleteTextures(1, &atlas_texture_);
        atlas_texture_ = MakeWindowOrderTexture(side, side);
        glBindTexture(GL_TEXTURE_2D, atlas_texture_);
        // Glyphs drawn between pixels, as while a text grows, are blended as before.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        UploadAtlasRows(atlas, 0, side);
        atlas_generation_ = atlas.generation();
    } else if (atlas.dirty_begin() < atlas.dirty_end()) {
        glBindTexture(GL_TEXTURE_2D, atlas_texture_);
        UploadAtlasRows(atlas, atlas.dirty_begin(), atlas.dirty_end());
    }
    atlas.MarkUploaded();
}

void UiPass::SetTarget(ShaderProgram& program, Vec2 size, Vec2 offset) {
    glUseProgram(program.id());
    glUniform2f(program.Uniform("u_screen_size"), size.x, size.y);
    glUniform2f(program.Uniform("u_offset"), offset.x, offset.y);
}

void UiPass::SetScreenSize(Vec2 screen_size) {
    for (ShaderProgram& p : programs_)
        SetTarget(p, screen_size, {0, 0});
    SetTarget(copy_program_, screen_size, {0, 0});
    SetTarget(glyph_program_, screen_size, {0, 0});
}

void UiPass::Prepare(const UiGeometry& geometry, GlyphAtlas& atlas, TextureCache& textures,
                     Vec2 screen_size) {
    quads_ = 0;
    staging_ = geometry.vertices();
    copies_.Choose(geometry.batches(), staging_, screen_size, atlas.generation());
    if (!ready() || geometry.quads() == 0)
        return;
    glBindVertexArray(vao_);
    glBindBuffer(GL_ARRAY_BUFFER, vertex_buffer_);
    quads_ = geometry.quads();
    const std::size_t copies = copies_.copies().size();
    glBufferData(GL_ARRAY_BUFFER,
                 static_cast<GLsizeiptr>((staging_.size() + copies * 4) * sizeof(UiVertex)),
                 nullptr, GL_STREAM_DRAW);
    glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(staging_.size() * sizeof(UiVertex)),
                    staging_.data());
    EnsureIndices(quads_ + static_cast<int>(copies));
    glActiveTexture(GL_TEXTURE0);
    UploadAtlas(atlas);
    copies_.PaintNew(geometry.batches(),
                     [&](const std::vector<PictureCopies::PaintItem>& items, Vec2 target) {
                         PaintCopies(items, target, textures);
                     });
    glBindVertexArray(vao_);
    glBindBuffer(GL_ARRAY_BUFFER, vertex_buffer_);
    // The copies' quads, now that every copy has its place.
    AppendCopyQuads();
    const std::size_t frame_vertices = static_cast<std::size_t>(quads_) * 4;
    glBufferSubData(GL_ARRAY_BUFFER, static_cast<GLintptr>(frame_vertices * sizeof(UiVertex)),
                    static_cast<GLsizeiptr>(copies * 4 * sizeof(UiVertex)),
                    staging_.data() + frame_vertices);
    glBindVertexArray(0);
}

// After the frame's quads, one for each copy: its box, the copy's texels one to a pixel. Those
// still to be painted learn where they go in `Prepare`.
void UiPass::AppendCopyQuads() {
    staging_.resize(static_cast<std::size_t>(quads_) * 4);
    const Vec2 page = PictureCopies::kPageSize;
    for (const PictureCopies::Copy& copy : copies_.copies()) {
        const PixelRect& b = copy.box;
        const PixelRect& t = copy.texels;
        const Vec2 low(b.x, b.y), high(b.x + b.width, b.y + b.height);
        const Vec2 corners[4] = {low, {high.x, low.y}, high, {low.x, high.y}};
        const Vec2 uv_low = Vec2(t.x, t.y) / page,
                   uv_high = Vec2(t.x + t.width, t.y + t.height) / page;
        const Vec2 uv[4] = {uv_low, {uv_high.x, uv_low.y}, uv_high, {uv_low.x, uv_high.y}};
        for (int c = 0; c < 4; ++c)
            staging_.push_back({corners[c], uv[c], {1, 1, 1, 1}, {0, 0}, {0, 0}, 0, 0});
    }
}

namespace {

// What a copy is painted with: copies alike are painted in one draw.
auto PaintKey(const PictureCopies::PaintItem& item) {
    const UiBatch& b = *item.batch;
    return std::tuple(static_cast<int>(b.shade), b.glyph_atlas, b.texture.get(), item.blended);
}

}  // namespace

// Each copy's quads, moved from its box of the screen to its texels, one copy after another in
// the order they are painted in.
void UiPass::StagePaint(const std::vector<PictureCopies::PaintItem>& items) {
    paint_order_.resize(items.size());
    for (std::size_t i = 0; i < items.size(); ++i)
        paint_order_[i] = i;
    std::stable_sort(paint_order_.begin(), paint_order_.end(), [&](std::size_t a, std::size_t b) {
        return PaintKey(items[a]) < PaintKey(items[b]);
    });
    paint_vertices_.clear();
    for (const std::size_t i : paint_order_) {
        const PictureCopies::PaintItem& item = items[i];
        const Vec2 shift(item.texels.x - item.box.x, item.texels.y - item.box.y);
        const auto from = staging_.begin() + static_cast<std::ptrdiff_t>(item.first) * 4;
        for (auto v = from; v != from + static_cast<std::ptrdiff_t>(item.count) * 4; ++v) {
            paint_vertices_.push_back(*v);
            paint_vertices_.back().position += shift;
        }
    }
}

// With the same target for every copy, copies alike share one draw and one state of the
// driver, which stores all of it anew at every change.
void UiPass::PaintCopies(const std::vector<PictureCopies::PaintItem>& items, Vec2 target,
                         TextureCache& textures) {
    StagePaint(items);
    glBindVertexArray(paint_vao_);
    glBindBuffer(GL_ARRAY_BUFFER, paint_buffer_);
    glBufferData(GL_ARRAY_BUFFER,
                 static_cast<GLsizeiptr>(paint_vertices_.size() * sizeof(UiVertex)),
                 paint_vertices_.data(), GL_STREAM_DRAW);
    for (ShaderProgram& p : programs_)
        SetTarget(p, target, {0, 0});
    SetTarget(glyph_program_, target, {0, 0});
    int quad = 0;
    for (std::size_t k = 0; k < paint_order_.size();) {
        const PictureCopies::PaintItem& item = items[paint_order_[k]];
        int quads = 0;
        std::size_t end = k;
        for (; end < paint_order_.size() && PaintKey(items[paint_order_[end]]) == PaintKey(item);
             ++end)
            quads += items[paint_order_[end]].count;
        PaintAlike(item, quad, quads, textures);
        quad += quads;
        k = end;
    }
}

// `quads` painted quads from `first`, of copies painted as `item` is.
void UiPass::PaintAlike(const PictureCopies::PaintItem& item, int first, int quads,
                        TextureCache& textures) {
    if (item.blended) {
        glEnable(GL_BLEND);
        glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    } else {
        glDisable(GL_BLEND);
    }
    const UiBatch& batch = *item.batch;
    glUseProgram(ProgramFor(batch).id());
    glBindTexture(GL_TEXTURE_2D,
                  batch.glyph_atlas ? atlas_texture_ : textures.Get(batch.texture, batch.detail));
    DrawQuads(first, quads, QuadsPerDraw(batch));
}

bool UiPass::GlyphsAlone(const UiBatch& batch) {
    return batch.glyph_atlas && batch.shade == UiShade::Textured;
}

// The launch frame draws plain and glyph runs with the textured program, which fills them
// alike: the driver builds code for each program's set of inputs at its first draw, and two
// programs show the first picture sooner than four.
UiShade UiPass::DrawnShade(const UiBatch& batch) const {
    return launch_frame_ && batch.shade != UiShade::Rounded ? UiShade::Textured : batch.shade;
}

int UiPass::QuadsPerDraw(const UiBatch& batch) const {
    if (GlyphsAlone(batch) && !launch_frame_)
        return kGlyphQuadsPerDraw;
    return kQuadsPerDraw[static_cast<int>(DrawnShade(batch))];
}

ShaderProgram& UiPass::ProgramFor(const UiBatch& batch) {
    if (GlyphsAlone(batch) && !launch_frame_)
        return glyph_program_;
    return programs_[static_cast<int>(DrawnShade(batch))];
}

void UiPass::SetBlend(Blend blend, DrawState& state) {
    if (blend == state.blend)
        return;
    if (blend == Blend::Off)
        glDisable(GL_BLEND);
    else if (state.blend == Blend::Off)
        glEnable(GL_BLEND);
    // A copy of glyphs holds colours already weighted by their coverage.
    if (blend == Blend::Weighted)
        glBlendFuncSeparate(GL_ONE, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    else if (blend == Blend::Straight)
        glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    state.blend = blend;
}

void UiPass::UseProgram(ShaderProgram& program, DrawState& state, FrameStats& stats) {
    if (program.id() == state.program)
        return;
    glUseProgram(program.id());
    ++stats.program_binds;
    state.program = program.id();
}

void UiPass::BindTexture(GLuint texture, DrawState& state, FrameStats& stats) {
    if (texture == state.bound)
        return;
    glBindTexture(GL_TEXTURE_2D, texture);
    state.bound = texture;
    ++stats.texture_binds;
}

void UiPass::DrawRun(const UiBatch& batch, int first, int count, TextureCache& textures,
                     DrawState& state, FrameStats& stats) {
    if (count <= 0)
        return;
    SetBlend(batch.blended ? Blend::Straight : Blend::Off, state);
    UseProgram(ProgramFor(batch), state, stats);
    // A program that samples gets a picture even where it draws none (the white one): the
    // driver builds its code for each kind of texture bound, and the glyphs' is another.
    if (DrawnShade(batch) != UiShade::Flat)
        BindTexture(batch.glyph_atlas ? atlas_texture_ : textures.Get(batch.texture, batch.detail),
                    state, stats);
    DrawQuads(first, count, QuadsPerDraw(batch));
    ++stats.draw_calls;
    stats.triangles += count * 2;
}

void UiPass::DrawCopies(const PictureCopies::Copy& first, int index, int count, DrawState& state,
                        FrameStats& stats) {
    SetBlend(first.blended ? Blend::Weighted : Blend::Straight, state);
    UseProgram(copy_program_, state, stats);
    BindTexture(first.texture, state, stats);
    DrawQuads(quads_ + index, count, kCopyQuadsPerDraw);
    ++stats.draw_calls;
    stats.picture_copies += count;
    stats.triangles += 2 * count;
}

// Copies waiting to be drawn: those of runs one after another that draw nothing else in
// between, in one texture and blended alike, go in one draw.
void UiPass::QueueCopy(int k, CopyDraw& open, DrawState& state, FrameStats& stats) {
    const auto& copies = copies_.copies();
    if (open.count > 0 && open.first + open.count == k) {
        const PictureCopies::Copy& first = copies[static_cast<std::size_t>(open.first)];
        const PictureCopies::Copy& copy = copies[static_cast<std::size_t>(k)];
        if (first.texture == copy.texture && first.blended == copy.blended) {
            ++open.count;
            return;
        }
    }
    FlushCopies(open, state, stats);
    open = {k, 1};
}

void UiPass::FlushCopies(CopyDraw& open, DrawState& state, FrameStats& stats) {
    if (open.count > 0)
        DrawCopies(copies_.copies()[static_cast<std::size_t>(open.first)], open.first, open.count,
                   state, stats);
    open.count = 0;
}

void UiPass::DrawQuads(int first, int count, int per_draw) {
    for (int done = 0; done < count; done += per_draw) {
        const int quads = std::min(per_draw, count - done);
        const std::size_t offset = static_cast<std::size_t>(first + done) * 6 * sizeof(GLuint);
        glDrawElements(GL_TRIANGLES, quads * 6, GL_UNSIGNED_INT,
                       reinterpret_cast<const void*>(offset));
    }
}

void UiPass::Draw(const UiGeometry& geometry, TextureCache& textures, Vec2 screen_size,
                  FrameStats& stats) {
    // Drawn only as prepared this frame.
    if (!ready() || quads_ == 0 || quads_ != geometry.quads() ||
        copies_.runs().size() != geometry.batches().size())
        return;
    glBindVertexArray(vao_);
    ++stats.vertex_array_binds;
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glActiveTexture(GL_TEXTURE0);
    DrawState state;
    state.bound = atlas_texture_;
    glBindTexture(GL_TEXTURE_2D, state.bound);
    SetScreenSize(screen_size);
    const auto& batches = geometry.batches();
    const auto& copies = copies_.copies();
    CopyDraw open;
    for (std::size_t i = 0; i < batches.size(); ++i) {
        const UiBatch& batch = batches[i];
        const PictureCopies::Run& run = copies_.runs()[i];
        const int rest = run.count > 0 ? run.rest : batch.quads;
        if (rest > 0) {
            FlushCopies(open, state, stats);
            DrawRun(batch, batch.first_quad, rest, textures, state, stats);
        }
        for (int k = run.first; k < run.first + run.count; ++k) {
            const PictureCopies::Copy& copy = copies[static_cast<std::size_t>(k)];
            if (copy.texture) {
                QueueCopy(k, open, state, stats);
                continue;
            }
            FlushCopies(open, state, stats);
            DrawRun(batch, copy.first, copy.count, textures, state, stats);
        }
    }
    FlushCopies(open, state, stats);
    launch_frame_ = false;
    stats.ui_quads += geometry.quads();
    stats.ui_pixels += geometry.covered_pixels();
    glBindVertexArray(0);
}

}  // namespace fd
