#pragma once

#include <string>

#include "platform/math.h"
#include "platform/render/mesh_renderer.h"
#include "platform/scene.h"

namespace fd::content {

/// An object at a local position under `parent` (or at the root).
SceneObject& Place(Scene& scene, const std::string& name, SceneObject* parent, Vec3 position,
                   Vec3 euler_degrees = {0, 0, 0}, Vec3 scale = {1, 1, 1});

/// An object drawn as a built-in shape in one colour, optionally with a texture.
SceneObject& Shape(Scene& scene, const std::string& name, SceneObject* parent, MeshShape shape,
                   Vec3 position, Vec3 scale, Color color, const std::string& texture = {});

/// The object tagged "music" (looping music, muted by the music switch) and the one tagged
/// "audioSourceSfx" (every sound effect), plus an `options` object for the switch buttons.
void AddSoundObjects(Scene& scene);

}  // namespace fd::content
