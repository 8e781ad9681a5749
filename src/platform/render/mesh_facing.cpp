#include "platform/render/mesh_facing.h"

#include "platform/render/mesh_renderer.h"
#include "platform/scene.h"

namespace fd {
namespace {

// Whether a viewer at `eye` is in front of the shape's face whose outward normal is `local`
// (a unit axis of the unit shape, the face half a unit out along it).
bool Sees(const glm::mat4& model, Vec3 local, Vec3 eye) {
    const Vec3 centre = Vec3(model * glm::vec4(local * 0.5f, 1));
    const Vec3 normal = glm::transpose(glm::inverse(glm::mat3(model))) * local;
    return glm::dot(normal, eye - centre) > 0;
}

}  // namespace

std::shared_ptr<Texture> FacingPicture(const MeshRenderer& renderer, Vec3 eye) {
    const glm::mat4 model = renderer.object().transform().LocalToWorld();
    switch (renderer.shape) {
        case MeshShape::Box:
            return renderer.material.main_texture;
        case MeshShape::Quad:
            return Sees(model, {0, 0, -1}, eye) ? renderer.front_picture() : nullptr;
        case MeshShape::Card:
            if (Sees(model, {0, 0, -1}, eye))
                return renderer.front_picture();
            return Sees(model, {0, 0, 1}, eye) ? renderer.back_picture() : nullptr;
        case MeshShape::Cylinder:
            if (Sees(model, {0, 1, 0}, eye))
                return renderer.front_picture();
            return Sees(model, {0, -1, 0}, eye) ? renderer.back_picture() : nullptr;
    }
    return nullptr;
}

std::shared_ptr<Texture> PictureFacingCamera(const Scene& scene, const MeshRenderer& renderer) {
    const SceneObject* camera = scene.main_camera();
    return camera ? FacingPicture(renderer, camera->transform().position()) : nullptr;
}

}  // namespace fd
