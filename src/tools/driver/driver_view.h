#pragma once

#include <nlohmann/json.hpp>

namespace fd {

class Engine;
class SceneObject;

/// The path of the picture that the object's mesh (its own, else its first child's) turns
/// towards the main camera: "" for an edge or a plain side, null without a mesh.
nlohmann::json FacingOf(const SceneObject& object);

/// The shown buttons that take taps but whose centre another widget catches, each with the
/// path of what caught it; a button under a sheet over the whole screen is hidden on purpose.
nlohmann::json UnreachableButtons(Engine& engine);

}  // namespace fd
