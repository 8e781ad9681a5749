#include "platform/gl/mesh_draw_list.h"

#include <algorithm>
#include <cmath>
#include <tuple>
#include <unordered_map>

#include "platform/engine.h"
#include "platform/gl/fingerprint.h"
#include "platform/scene.h"

namespace fd {
namespace {

// The unit cube every built-in shape fits in, seen through `clip_from_model`: the box of the
// screen it may cover, from -1 to 1 across. A cube reaching behind the eye may cover anything.
void ScreenBox(const glm::mat4& clip_from_model, MeshDraw& d) {
    Vec2 low{1e30f, 1e30f}, high{-1e30f, -1e30f};
    for (int i = 0; i < 8; ++i) {
        const glm::vec4 corner{i & 1 ? 0.5f : -0.5f, i & 2 ? 0.5f : -0.5f, i & 4 ? 0.5f : -0.5f, 1};
        const glm::vec4 clip = clip_from_model * corner;
        if (clip.w < 1e-4f)
            return;
        low = glm::min(low, Vec2(clip) / clip.w);
        high = glm::max(high, Vec2(clip) / clip.w);
    }
    d.screen_min = low;
    d.screen_max = high;
}

// Backs fall back to the main picture, so a coin or card without one shows the same on both sides.
MeshDraw DrawOf(const MeshRenderer& r, const CameraView& view, const glm::mat4& view_projection) {
    MeshDraw d;
    d.shape = r.shape;
    d.main = r.front_picture();
    d.back = r.back_picture();
    d.model = r.object().transform().LocalToWorld();
    d.color = r.material.color;
    d.lit = r.lit;
    d.mirrored = glm::determinant(glm::mat3(d.model)) < 0;
    d.depth = -(view.view * d.model[3]).z;
    d.source = &r;
    Fingerprint print;
    print.Add(d.shape);
    print.Add(d.main.get());
    print.Add(d.back.get());
    print.Add(d.main ? d.main->revision : 0);
    print.Add(d.back ? d.back->revision : 0);
    print.Add(d.model);
    print.Add(d.color);
    print.Add(d.lit);
    d.print = print.value();
    ScreenBox(view_projection * d.model, d);
    return d;
}

}  // namespace

PixelRect PixelsCovered(const MeshDraw& d, int width, int height) {
    // Far off the screen the box is cut back before it becomes whole pixels; the rasteriser's
    // rounding stays well inside the spare pixel.
    const Vec2 low = glm::clamp(d.screen_min, -2.0f, 2.0f),
               high = glm::clamp(d.screen_max, -2.0f, 2.0f);
    const auto pixel = [](float at, int size, float (*round)(float)) {
        return static_cast<int>(round((at + 1) * 0.5f * static_cast<float>(size)));
    };
    const int x0 = std::max(0, pixel(low.x, width, std::floor) - 1);
    const int y0 = std::max(0, pixel(low.y, height, std::floor) - 1);
    const int x1 = std::min(width, pixel(high.x, width, std::ceil) + 1);
    const int y1 = std::min(height, pixel(high.y, height, std::ceil) + 1);
    if (x1 <= x0 || y1 <= y0)
        return {};
    return {x0, y0, x1 - x0, y1 - y0};
}

void MeshDrawList::Collect(const Scene& scene, float aspect) {
    opaque_.clear();
    transparent_.clear();
    camera_ = CameraView::Of(scene, aspect);
    Fingerprint print;
    print.Add(camera_.has_value());
    if (camera_) {
        print.Add(camera_->view);
        print.Add(camera_->projection);
        print.Add(camera_->background);
    }
    view_print_ = print.value();
    if (camera_)
        Gather(scene, print);
    fingerprint_ = print.value();
}

void MeshDrawList::Gather(const Scene& scene, Fingerprint& print) {
    // Searching every component of the scene is the costly part of an idle frame; the list of
    // renderers only changes with the scene's structure.
    const std::uint64_t version = scene.engine().structure_version();
    if (&scene != renderers_scene_ || version != renderers_version_) {
        renderers_ = scene.FindComponents<MeshRenderer>();
        renderers_scene_ = &scene;
        renderers_version_ = version;
    }
    const glm::mat4 view_projection = camera_->projection * camera_->view;
    for (const MeshRenderer* r : renderers_) {
        if (!r->active())
            continue;
        MeshDraw d = DrawOf(*r, *camera_, view_projection);
        print.Add(d.source);
        print.Add(d.print);
        (d.color.a < 0.999f ? transparent_ : opaque_).push_back(std::move(d));
    }
    SortNearToFar();
    std::stable_sort(transparent_.begin(), transparent_.end(),
                     [](const MeshDraw& a, const MeshDraw& b) { return a.depth > b.depth; });
}

void MeshDrawList::SortNearToFar() {
    // Near to far, so the software rasteriser skips the shading of hidden fragments, which costs
    // far more than a picture bind; meshes at the same depth keep their pictures together, in
    // the order the pictures first appear (addresses would change from run to run).
    std::unordered_map<const Texture*, int> first_seen;
    for (const MeshDraw& d : opaque_) {
        first_seen.emplace(d.main.get(), static_cast<int>(first_seen.size()));
        first_seen.emplace(d.back.get(), static_cast<int>(first_seen.size()));
    }
    auto key = [&first_seen](const MeshDraw& d) {
        return std::tuple(d.depth, d.shape, first_seen[d.main.get()], first_seen[d.back.get()],
                          d.lit);
    };
    std::stable_sort(opaque_.begin(), opaque_.end(),
                     [&key](const MeshDraw& a, const MeshDraw& b) { return key(a) < key(b); });
}

}  // namespace fd
