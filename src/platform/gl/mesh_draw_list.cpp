#include "platform/gl/mesh_draw_list.h"

#include <algorithm>
#include <tuple>
#include <unordered_map>

#include "platform/engine.h"
#include "platform/gl/fingerprint.h"
#include "platform/scene.h"

namespace fd {
namespace {

// Backs fall back to the main picture, so a coin or card without one shows the same on both sides.
MeshDraw DrawOf(const MeshRenderer& r, const CameraView& view) {
    MeshDraw d;
    d.shape = r.shape;
    d.main = r.front_picture();
    d.back = r.back_picture();
    d.model = r.object().transform().LocalToWorld();
    d.color = r.material.color;
    d.lit = r.lit;
    d.mirrored = glm::determinant(glm::mat3(d.model)) < 0;
    d.depth = -(view.view * d.model[3]).z;
    return d;
}

void AddToPrint(Fingerprint& print, const MeshDraw& d) {
    print.Add(d.shape);
    print.Add(d.main.get());
    print.Add(d.back.get());
    print.Add(d.model);
    print.Add(d.color);
    print.Add(d.lit);
}

}  // namespace

void MeshDrawList::Collect(const Scene& scene, float aspect) {
    opaque_.clear();
    transparent_.clear();
    camera_ = CameraView::Of(scene, aspect);
    Fingerprint print;
    print.Add(camera_.has_value());
    if (!camera_) {
        fingerprint_ = print.value();
        return;
    }
    print.Add(camera_->view);
    print.Add(camera_->projection);
    print.Add(camera_->background);
    // Searching every component of the scene is the costly part of an idle frame; the list of
    // renderers only changes with the scene's structure.
    const std::uint64_t version = scene.engine().structure_version();
    if (&scene != renderers_scene_ || version != renderers_version_) {
        renderers_ = scene.FindComponents<MeshRenderer>();
        renderers_scene_ = &scene;
        renderers_version_ = version;
    }
    for (const MeshRenderer* r : renderers_) {
        if (!r->active())
            continue;
        MeshDraw d = DrawOf(*r, *camera_);
        AddToPrint(print, d);
        (d.color.a < 0.999f ? transparent_ : opaque_).push_back(std::move(d));
    }
    SortNearToFar();
    std::stable_sort(transparent_.begin(), transparent_.end(),
                     [](const MeshDraw& a, const MeshDraw& b) { return a.depth > b.depth; });
    fingerprint_ = print.value();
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
