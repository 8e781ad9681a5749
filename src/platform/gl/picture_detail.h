#pragma once

#include <limits>

#include <glm/mat4x4.hpp>

#include "platform/math.h"

namespace fd {

struct UiVertex;

/// How coarsely a picture is sampled where it is drawn: at least `u` and `v` picture coordinates
/// (0 to 1 across the picture) per screen pixel, as the driver measures it to choose a mip level.
/// The default, zero, asks for every detail the picture has.
struct PictureDetail {
    float u = 0;
    float v = 0;

    /// A use that samples nothing (it covers no pixel): any detail suits it.
    static PictureDetail Unused() {
        constexpr float kAny = std::numeric_limits<float>::infinity();
        return {kAny, kAny};
    }
    /// The finer of the two, which suits both uses.
    PictureDetail Finest(PictureDetail other) const {
        return {u < other.u ? u : other.u, v < other.v ? v : other.v};
    }
};

/// The detail of an interface quad's picture (its four corners in order round it), exact for its
/// straight mapping whether upright, turned or stretched.
PictureDetail QuadDetail(const UiVertex* corners);

/// A bound on the detail of a mesh whose picture spans a face, from the screen box it may cover
/// (-1 to 1 across a `width` x `height` screen): coarse enough for the nearest part of a face
/// seen in perspective.
PictureDetail MeshDetail(Vec2 screen_min, Vec2 screen_max, int width, int height);

/// A flat face of a mesh that carries a whole picture, in the mesh's own space: its centre and
/// half axes, the picture spanning it along `right` and `up`.
struct PictureFace {
    Vec3 centre;
    Vec3 right;
    Vec3 up;
};

/// The detail of `face` seen through `clip_from_model` on a `width` x `height` screen, measured
/// exactly at its corners and centre, with a margin for the perspective between them.
PictureDetail FaceDetail(const glm::mat4& clip_from_model, const PictureFace& face, int width,
                         int height);

/// Whether a `width` x `height` picture drawn no finer than `detail` may leave its largest level
/// out and still give the same pixels: the driver's mip level never falls below 1 there, and the
/// level below halves both sides exactly.
bool LeavesLargestLevel(PictureDetail detail, int width, int height);

}  // namespace fd
