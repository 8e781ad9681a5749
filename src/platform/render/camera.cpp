#include "platform/render/camera.h"

#include <algorithm>
#include <cmath>

namespace fd {
namespace {

// Below this width left between the side bands, the bands are ignored rather than squeezing
// the view into a sliver.
constexpr float kNarrowestMiddle = 0.3f;

float HalfTangent(float degrees) {
    return std::tan(glm::radians(degrees) / 2);
}

}  // namespace

float Camera::VerticalFieldOfView(float aspect) const {
    if (keep_in_view.x <= 0 || keep_in_view.y <= 0 || aspect <= 0)
        return field_of_view;
    float bands = side_bands;
    if (side_bands_full_aspect > 0 && aspect < side_bands_full_aspect)
        bands *= aspect / side_bands_full_aspect;
    float middle = aspect;
    if (aspect > 1 && aspect - 2 * bands >= kNarrowestMiddle)
        middle = aspect - 2 * bands;
    // The width left for the view must hold the horizontal angle, the height the vertical one.
    const float tangent =
        std::max(HalfTangent(keep_in_view.y), HalfTangent(keep_in_view.x) / middle);
    const float degrees = glm::degrees(2 * std::atan(tangent));
    return std::min(degrees, std::max(widest_field_of_view, keep_in_view.y));
}

}  // namespace fd
