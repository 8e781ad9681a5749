#include "platform/gl/gl_renderer.h"

#include <GLES3/gl3.h>

#include "platform/engine.h"
#include "platform/gl/clear_colour.h"
#include "platform/gl/fingerprint.h"
#include "platform/log.h"
#include "platform/scene.h"
#include "platform/ui/canvas_layout.h"

namespace fd {
namespace {

// Pictures whose owners are gone are freed this often, in drawn frames.
constexpr long kSweepEvery = 120;
const Color kNoCameraBackground{0.1f, 0.1f, 0.12f, 1};

// Adds the pictures the interface's runs draw that are to be uploaded, in drawing order.
void AddPicturesOf(const UiGeometry& ui, const TextureCache& textures,
                   std::vector<std::shared_ptr<Texture>>& pictures) {
    for (const UiBatch& batch : ui.batches()) {
        if (batch.textured && !batch.glyph_atlas &&
            textures.NeedsUpload(batch.texture, batch.detail))
            pictures.push_back(batch.texture);
    }
}

// Adds the pictures of the table's meshes that `plan` draws on `screen` that are to be uploaded
// (at any detail: a mesh's is worked out as it is drawn).
void AddPicturesOf(const MeshDrawList& list, const TableCache::Plan& plan, const PixelRect& screen,
                   const TextureCache& textures, std::vector<std::shared_ptr<Texture>>& pictures) {
    for (const auto* draws : {&list.opaque(), &list.transparent()}) {
        for (const MeshDraw& d : *draws) {
            if (plan.reused && !Overlap(PixelsCovered(d, screen.width, screen.height), plan.redraw))
                continue;
            for (const auto& picture : {d.main, d.back}) {
                if (textures.NeedsUpload(picture, PictureDetail::Unused()))
                    pictures.push_back(picture);
            }
        }
    }
}

}  // namespace

GlRenderer::GlRenderer() = default;

GlRenderer::~GlRenderer() = default;

std::unique_ptr<GlRenderer> GlRenderer::Create(const std::filesystem::path& program_file) {
    if (!glGetString(GL_VERSION)) {
        Log("renderer: no GL context is current");
        return nullptr;
    }
    std::unique_ptr<GlRenderer> r(new GlRenderer());
    r->binaries_ = std::make_unique<ProgramBinaries>(program_file);
    r->table_.set_binaries(r->binaries_.get());
    r->ui_pass_ = std::make_unique<UiPass>(r->binaries_.get());
    if (!r->ui_pass_->ready()) {
        Log("renderer: the shaders cannot be built; nothing can be drawn");
        return nullptr;
    }
    return r;
}

void GlRenderer::SetTarget(Vec2 drawable_size, PixelRect screen) {
    drawable_ = drawable_size;
    screen_ = screen;
    has_target_ = true;
}

PixelRect GlRenderer::ScreenRect(const Scene& scene) const {
    if (has_target_)
        return screen_;
    const Vec2 size = scene.engine().screen_size();
    return {0, 0, static_cast<int>(size.x), static_cast<int>(size.y)};
}

void GlRenderer::Render(Scene& scene) {
    if (skip_drawing_) {
        drew_ = false;
        return;
    }
    if (!fonts_tried_) {
        fonts_.Load(scene.engine().assets());
        fonts_tried_ = true;
    }
    const PixelRect screen = ScreenRect(scene);
    screen_ = screen;
    if (screen.width <= 0 || screen.height <= 0) {
        drew_ = false;
        return;
    }
    const Vec2 size(screen.width, screen.height);
    meshes_.Collect(scene, size.x / size.y);
    ui_.Build(CanvasLayout::Build(scene, size), fonts_, atlas_);
    Fingerprint print;
    print.Add(meshes_.fingerprint());
    print.Add(ui_.fingerprint());
    print.Add(drawable_);
    print.Add(screen);
    changed_ = print.value() != last_print_;
    last_print_ = print.value();
    drew_ = changed_ || always_draw_ || redraw_requested_;
    if (drew_)
        Draw(screen);
}

void GlRenderer::Draw(const PixelRect& screen) {
    redraw_requested_ = false;
    stats_ = {};
    const Vec2 drawable = has_target_ ? drawable_ : Vec2(screen.width, screen.height);
    const Vec2 size(screen.width, screen.height);
    ui_pass_->Prepare(ui_, atlas_, textures_, size);
    // Under an opaque full-screen panel the table could not be seen.
    const bool hidden = ui_.CoversScreen(size);
    MeshPass* pass = hidden ? nullptr : ReadyMeshPass();
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glDisable(GL_SCISSOR_TEST);
    if (drawable != size || screen.x != 0 || screen.y != 0) {
        // The bars beside a screen of another shape than the window.
        glViewport(0, 0, static_cast<GLsizei>(drawable.x), static_cast<GLsizei>(drawable.y));
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT);
    }
    glViewport(screen.x, screen.y, screen.width, screen.height);
    glEnable(GL_SCISSOR_TEST);
    glScissor(screen.x, screen.y, screen.width, screen.height);
    // The table clears what it does not cover, and an opaque panel covers all: a clear of the
    // whole screen would only be painted over, at the cost of a fill of every pixel.
    if (!pass && !hidden)
        ClearScreen();
    if (pass) {
        DrawTable(*pass, screen);
    } else {
        if (hidden)
            table_.Hide(meshes_, screen);
        else
            table_.Forget();
        PrefetchPictures(screen, nullptr);
    }
    const bool launch_frame = ui_pass_->launch_frame();
    ui_pass_->Draw(ui_, textures_, size, stats_);
    // The launch frame's picture is drawn once more, soon after, with every program: the first
    // touch then finds them built.
    if (launch_frame && !ui_pass_->launch_frame())
        redraw_requested_ = true;
    textures_.EndPrefetch();
    glDisable(GL_SCISSOR_TEST);
    if (++frames_ % kSweepEvery == 0)
        textures_.Sweep();
    binaries_->SaveIfChanged();
}

void GlRenderer::DrawTable(MeshPass& pass, const PixelRect& screen) {
    stats_.meshes = static_cast<int>(meshes_.opaque().size() + meshes_.transparent().size());
    const Vec2 drawable = has_target_ ? drawable_ : Vec2(screen.width, screen.height);
    TableCache::Plan plan;
    if (!table_.Begin(meshes_, screen, drawable, plan)) {
        if (!table_failed_)
            Log("renderer: the driver cannot make the table's framebuffer; the table is not drawn");
        table_failed_ = true;
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        glScissor(screen.x, screen.y, screen.width, screen.height);
        ClearScreen();
        return;
    }
    stats_.table_reused = plan.reused;
    PrefetchPictures(screen, &plan);
    if (!plan.reused) {
        pass.Draw(meshes_, textures_, stats_, screen.width, screen.height);
    } else if (!plan.redraw.empty()) {
        // Drawn again as a whole frame would draw it, only cut to the part that changed.
        pass.DrawPart(meshes_, textures_, stats_, plan.redraw, screen.width, screen.height);
        stats_.table_redrawn = static_cast<int>(plan.redraw.area());
    }
    stats_.table_copied =
        static_cast<int>(table_.Show(screen, ui_.LargestHidden(Vec2(screen.width, screen.height))));
}

// A frame that draws pictures not uploaded yet (a scene's first, the coin's faces, a panel's
// icons) has them decoded on other threads while this one goes on; the first frame at launch
// also builds the driver's shaders meanwhile.
void GlRenderer::PrefetchPictures(const PixelRect& screen, const TableCache::Plan* table) {
    pictures_.clear();
    if (table)
        AddPicturesOf(meshes_, *table, screen, textures_, pictures_);
    AddPicturesOf(ui_, textures_, pictures_);
    textures_.Prefetch(pictures_);
}

void GlRenderer::ClearScreen() {
    const Color bg = meshes_.camera() ? meshes_.camera()->background : kNoCameraBackground;
    SetClearColour(bg);
    glClear(GL_COLOR_BUFFER_BIT);
}

MeshPass* GlRenderer::ReadyMeshPass() {
    if (meshes_.opaque().empty() && meshes_.transparent().empty())
        return nullptr;
    // Built on first use: a screen of only interface, like the menu, starts without it.
    if (!mesh_pass_) {
        mesh_pass_ = std::make_unique<MeshPass>(binaries_.get());
        if (!mesh_pass_->ready())
            Log("renderer: the mesh shader cannot be built; 3D objects are not drawn");
    }
    return mesh_pass_->ready() ? mesh_pass_.get() : nullptr;
}

ScreenPicture GlRenderer::ReadScreen() const {
    ScreenPicture picture;
    picture.width = screen_.width;
    picture.height = screen_.height;
    if (picture.width <= 0 || picture.height <= 0)
        return picture;
    const auto row = static_cast<std::size_t>(picture.width) * 4;
    std::vector<std::uint8_t> bottom_up(row * static_cast<std::size_t>(picture.height));
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(screen_.x, screen_.y, picture.width, picture.height, GL_RGBA, GL_UNSIGNED_BYTE,
                 bottom_up.data());
    picture.rgba.resize(bottom_up.size());
    for (int y = 0; y < picture.height; ++y) {
        const auto src =
            bottom_up.begin() + static_cast<std::ptrdiff_t>(row) * (picture.height - 1 - y);
        std::copy(src, src + static_cast<std::ptrdiff_t>(row),
                  picture.rgba.begin() + static_cast<std::ptrdiff_t>(row) * y);
    }
    for (std::size_t i = 3; i < picture.rgba.size(); i += 4)
        picture.rgba[i] = 255;
    return picture;
}

}  // namespace fd
