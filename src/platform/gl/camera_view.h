#pragma once

#include <optional>

#include "platform/math.h"

namespace fd {

class Scene;

/// The main camera's matrices for one frame.
struct CameraView {
    glm::mat4 view{1};
    glm::mat4 projection{1};
    Vec3 position{0, 0, 0};
    Color background{0, 0, 0, 1};

    /// The view of the scene's main camera (the object tagged "MainCamera" with a Camera) for a
    /// screen of this width / height, or none when the scene has no such camera.
    static std::optional<CameraView> Of(const Scene& scene, float aspect);
};

}  // namespace fd
