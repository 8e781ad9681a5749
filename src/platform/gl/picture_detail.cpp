#include "platform/gl/picture_detail.h"

#include <algorithm>
#include <cmath>

#include "platform/gl/ui_vertex.h"

namespace fd {
namespace {

// The driver's mip level comes from the largest single change of a picture coordinate over one
// pixel (its quick estimate, never above the exact one); it must be at least 2 texels for level
// 0 to go unsampled. The margin covers its float rounding and fast logarithm.
constexpr float kTexelsNeeded = 2.1f;
// A face seen in perspective is sampled finer near the eye than across its box on average;
// cards and coins on the table stay well within this factor.
constexpr float kPerspectiveMargin = 3;
// Between the points a face is measured at, perspective changes the sampling a little.
constexpr float kBetweenPointsMargin = 1.5f;

// The picture coordinates' change per pixel at the face's point (s, t), both 0 to 1, through the
// inverse of the screen's change per picture coordinate there.
PictureDetail DetailAt(const glm::mat4& clip_from_model, const PictureFace& f, float s, float t,
                       Vec2 half_screen) {
    const glm::vec4 at =
        clip_from_model * glm::vec4(f.centre + (2 * s - 1) * f.right + (2 * t - 1) * f.up, 1);
    if (at.w < 1e-4f)
        return {};  // behind the eye: anything may be seen
    const glm::vec4 along_s = clip_from_model * glm::vec4(2.0f * f.right, 0);
    const glm::vec4 along_t = clip_from_model * glm::vec4(2.0f * f.up, 0);
    const auto screen_change = [&](const glm::vec4& d) {
        return (Vec2(d) * at.w - Vec2(at) * d.w) / (at.w * at.w) * half_screen;
    };
    const Vec2 ds = screen_change(along_s), dt = screen_change(along_t);
    const float det = ds.x * dt.y - dt.x * ds.y;
    if (std::abs(det) < 1e-9f)
        return PictureDetail::Unused();  // edge on: no pixel samples it
    return {std::max(std::abs(dt.y), std::abs(dt.x)) / std::abs(det),
            std::max(std::abs(ds.y), std::abs(ds.x)) / std::abs(det)};
}

}  // namespace

PictureDetail QuadDetail(const UiVertex* corners) {
    const Vec2 e1 = corners[1].position - corners[0].position;
    const Vec2 e2 = corners[3].position - corners[0].position;
    const Vec2 t1 = corners[1].uv - corners[0].uv;
    const Vec2 t2 = corners[3].uv - corners[0].uv;
    const float det = e1.x * e2.y - e2.x * e1.y;
    if (std::abs(det) < 1e-6f)
        return PictureDetail::Unused();
    // The picture coordinates' change per pixel across and up: the edges' change through the
    // inverse of the edges' screen vectors.
    const auto per_pixel = [&](float a, float b) {
        const float dx = (a * e2.y - b * e1.y) / det;
        const float dy = (b * e1.x - a * e2.x) / det;
        return std::max(std::abs(dx), std::abs(dy));
    };
    return {per_pixel(t1.x, t2.x), per_pixel(t1.y, t2.y)};
}

PictureDetail MeshDetail(Vec2 screen_min, Vec2 screen_max, int width, int height) {
    const Vec2 pixels = (screen_max - screen_min) * 0.5f *
                        Vec2(static_cast<float>(width), static_cast<float>(height));
    const float widest = std::max(pixels.x, pixels.y);
    if (widest <= 0)
        return PictureDetail::Unused();
    const float coarse = 1 / (kPerspectiveMargin * widest);
    return {coarse, coarse};
}

PictureDetail FaceDetail(const glm::mat4& clip_from_model, const PictureFace& face, int width,
                         int height) {
    const Vec2 half_screen = 0.5f * Vec2(static_cast<float>(width), static_cast<float>(height));
    PictureDetail finest = PictureDetail::Unused();
    constexpr float kPoints[5][2] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}, {0.5f, 0.5f}};
    for (const auto& p : kPoints)
        finest = finest.Finest(DetailAt(clip_from_model, face, p[0], p[1], half_screen));
    return {finest.u / kBetweenPointsMargin, finest.v / kBetweenPointsMargin};
}

bool LeavesLargestLevel(PictureDetail detail, int width, int height) {
    if (width < 2 || height < 2 || width % 2 || height % 2)
        return false;
    const float texels =
        std::max(detail.u * static_cast<float>(width), detail.v * static_cast<float>(height));
    return texels >= kTexelsNeeded;
}

}  // namespace fd
