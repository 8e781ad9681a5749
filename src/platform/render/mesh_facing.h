#pragma once

#include <memory>

#include "platform/asset_store.h"
#include "platform/math.h"

namespace fd {

class MeshRenderer;
class Scene;

/// The picture on the side of a mesh that a viewer at `eye` (world) sees, or null when it sees
/// only an edge or a plain side.
std::shared_ptr<Texture> FacingPicture(const MeshRenderer& renderer, Vec3 eye);

/// The picture of `renderer` that faces the scene's main camera; null without a camera.
std::shared_ptr<Texture> PictureFacingCamera(const Scene& scene, const MeshRenderer& renderer);

}  // namespace fd
