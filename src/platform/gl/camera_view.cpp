/*
 * Turns the pose and lens of the scene's main camera into the view and projection matrices GL
 * draws with.
 */
#include "platform/gl/camera_view.h"

#include <glm/gtc/matrix_transform.hpp>

#include "platform/render/camera.h"
#include "platform/scene.h"

namespace fd {

std::optional<CameraView> CameraView::Of(const Scene& scene, float aspect) {
    SceneObject* object = scene.main_camera();
    const Camera* camera = object ? object->GetComponent<Camera>() : nullptr;
    if (!camera)
        return std::nullopt;
    const Transform& t = object->transform();
    CameraView v;
    v.position = t.position();
    const glm::mat4 world = glm::translate(glm::mat4(1), v.position) * glm::mat4_cast(t.rotation());
    // The world looks along +z with +x to the right; GL looks along -z, so depth is mirrored.
    const glm::mat4 flip_z = glm::scale(glm::mat4(1), Vec3{1, 1, -1});
    // The inverse acts first, then the mirror: a point 5 units ahead of the camera goes from z = 5
    // to z = -5, in front for GL.
    v.view = flip_z * glm::inverse(world);
    const float near_plane = camera->near_plane > 0 ? camera->near_plane : 0.01f;
    // The projection divides by far minus near, so the far plane must lie beyond the near one.
    const float far_plane = camera->far_plane > near_plane ? camera->far_plane : near_plane + 100;
    v.projection = glm::perspective(glm::radians(camera->VerticalFieldOfView(aspect)),
                                    aspect > 0 ? aspect : 1.0f, near_plane, far_plane);
    v.background = camera->background;
    return v;
}

}  // namespace fd
