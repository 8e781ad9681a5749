#pragma once

#include <cstdint>
#include <vector>

#include "platform/math.h"
#include "platform/render/mesh_renderer.h"

namespace fd {

/// Which picture a face of a shape shows.
enum class ShapeFace : std::uint8_t { Main = 0, Back = 1, Plain = 2 };

/// One vertex of a built-in shape.
struct ShapeVertex {
    Vec3 position;
    Vec3 normal;
    Vec2 uv;         // (0, 0) is the top left of the picture
    float face = 0;  // a ShapeFace, as the shader reads it
};

/// The triangles of a built-in shape: unit size, centred on the origin, each triangle wound
/// counter-clockwise about its outward normal.
struct ShapeGeometry {
    std::vector<ShapeVertex> vertices;
    std::vector<std::uint16_t> indices;
};

/// Builds a shape. A card is a box whose -z side shows the main picture and +z side the back
/// picture (the transform's z scale makes it thin); cylinders stand along y with the main
/// picture on top and the back picture underneath.
ShapeGeometry BuildShapeGeometry(MeshShape shape);

}  // namespace fd
