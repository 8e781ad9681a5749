#include "platform/gl/shape_geometry.h"

#include <cmath>
#include <numbers>

namespace fd {
namespace {

constexpr int kCylinderSegments = 48;

// A rectangle seen from outside: `right` and `up` are the picture's axes as a viewer facing the
// side sees them, half lengths included.
struct Side {
    Vec3 centre;
    Vec3 normal;
    Vec3 right;
    Vec3 up;
    ShapeFace face;
};

void AddSide(ShapeGeometry& g, const Side& s) {
    const auto base = static_cast<std::uint16_t>(g.vertices.size());
    const float face = static_cast<float>(s.face);
    g.vertices.push_back({s.centre - s.right - s.up, s.normal, {0, 1}, face});
    g.vertices.push_back({s.centre + s.right - s.up, s.normal, {1, 1}, face});
    g.vertices.push_back({s.centre + s.right + s.up, s.normal, {1, 0}, face});
    g.vertices.push_back({s.centre - s.right + s.up, s.normal, {0, 0}, face});
    // A viewer's right and up give a counter-clockwise turn about the normal only in a
    // right-handed frame; the other frame needs the opposite order.
    const bool ccw = glm::dot(glm::cross(s.right, s.up), s.normal) > 0;
    const std::uint16_t order[2][6] = {{0, 2, 1, 0, 3, 2}, {0, 1, 2, 0, 2, 3}};
    for (std::uint16_t i : order[ccw ? 1 : 0])
        g.indices.push_back(static_cast<std::uint16_t>(base + i));
}

// The six sides of a box of half extents `h`, the front (-z) and back (+z) with their faces.
void AddBox(ShapeGeometry& g, Vec3 h, ShapeFace front, ShapeFace back, ShapeFace rest) {
    const Vec3 x{h.x, 0, 0}, y{0, h.y, 0}, z{0, 0, h.z};
    AddSide(g, {-z, {0, 0, -1}, x, y, front});
    AddSide(g, {z, {0, 0, 1}, -x, y, back});
    AddSide(g, {x, {1, 0, 0}, z, y, rest});
    AddSide(g, {-x, {-1, 0, 0}, -z, y, rest});
    AddSide(g, {y, {0, 1, 0}, x, z, rest});
    AddSide(g, {-y, {0, -1, 0}, -x, z, rest});
}

// A disc of radius 0.5 at height y, facing up or down, its picture seen from that side.
void AddCap(ShapeGeometry& g, float y, bool top, ShapeFace face) {
    const auto centre = static_cast<std::uint16_t>(g.vertices.size());
    const Vec3 normal{0, top ? 1.0f : -1.0f, 0};
    const float f = static_cast<float>(face);
    g.vertices.push_back({{0, y, 0}, normal, {0.5f, 0.5f}, f});
    for (int i = 0; i <= kCylinderSegments; ++i) {
        const float a = 2 * std::numbers::pi_v<float> * static_cast<float>(i) / kCylinderSegments;
        const float x = 0.5f * std::cos(a), z = 0.5f * std::sin(a);
        const Vec2 uv = top ? Vec2{0.5f + x, 0.5f - z} : Vec2{0.5f - x, 0.5f - z};
        g.vertices.push_back({{x, y, z}, normal, uv, f});
    }
    for (int i = 0; i < kCylinderSegments; ++i) {
        const auto a = static_cast<std::uint16_t>(centre + 1 + i);
        const auto b = static_cast<std::uint16_t>(a + 1);
        // Angles grow from +x towards +z: about +y that turn is clockwise.
        if (top) {
            g.indices.insert(g.indices.end(), {centre, b, a});
        } else {
            g.indices.insert(g.indices.end(), {centre, a, b});
        }
    }
}

void AddCylinderSide(ShapeGeometry& g) {
    const auto base = static_cast<std::uint16_t>(g.vertices.size());
    const float plain = static_cast<float>(ShapeFace::Plain);
    for (int i = 0; i <= kCylinderSegments; ++i) {
        const float u = static_cast<float>(i) / kCylinderSegments;
        const float a = 2 * std::numbers::pi_v<float> * u;
        const Vec3 n{std::cos(a), 0, std::sin(a)};
        g.vertices.push_back({Vec3{n.x * 0.5f, -0.5f, n.z * 0.5f}, n, {u, 1}, plain});
        g.vertices.push_back({Vec3{n.x * 0.5f, 0.5f, n.z * 0.5f}, n, {u, 0}, plain});
    }
    for (int i = 0; i < kCylinderSegments; ++i) {
        const auto b0 = static_cast<std::uint16_t>(base + 2 * i);
        const auto t0 = static_cast<std::uint16_t>(b0 + 1);
        const auto b1 = static_cast<std::uint16_t>(b0 + 2);
        const auto t1 = static_cast<std::uint16_t>(b0 + 3);
        g.indices.insert(g.indices.end(), {b0, t0, t1, b0, t1, b1});
    }
}

}  // namespace

ShapeGeometry BuildShapeGeometry(MeshShape shape) {
    ShapeGeometry g;
    switch (shape) {
        case MeshShape::Box:
            AddBox(g, {0.5f, 0.5f, 0.5f}, ShapeFace::Main, ShapeFace::Main, ShapeFace::Main);
            break;
        case MeshShape::Card:
            AddBox(g, {0.5f, 0.5f, 0.5f}, ShapeFace::Main, ShapeFace::Back, ShapeFace::Plain);
            break;
        case MeshShape::Quad:
            AddSide(g, {{0, 0, 0}, {0, 0, -1}, {0.5f, 0, 0}, {0, 0.5f, 0}, ShapeFace::Main});
            break;
        case MeshShape::Cylinder:
            AddCylinderSide(g);
            AddCap(g, 0.5f, true, ShapeFace::Main);
            AddCap(g, -0.5f, false, ShapeFace::Back);
            break;
    }
    return g;
}

}  // namespace fd
