/*
 * Checks the built-in meshes and the camera view against one set of conventions: triangles wound
 * counter-clockwise about outward normals, positions within half a unit of the origin on each
 * axis, and pictures upright to whoever faces a side. The mesh tests build geometry directly and
 * look at its vertices and indices. The camera tests go through an engine instead: they register a
 * scene, load it, run one frame and then ask for the view of the active scene.
 */
#include "platform/gl/shape_geometry.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/engine.h"
#include "platform/gl/camera_view.h"
#include "platform/render/camera.h"

namespace fd {
namespace {

class Shapes : public ::testing::TestWithParam<MeshShape> {};

// Culling keeps only triangles that turn counter-clockwise about their outward normal; one
// wound the other way would vanish from view.
TEST_P(Shapes, TrianglesFaceOutwardsAndFitTheUnitBox) {
    const ShapeGeometry g = BuildShapeGeometry(GetParam());
    ASSERT_EQ(g.indices.size() % 3, 0u);
    ASSERT_FALSE(g.indices.empty());
    for (std::size_t i = 0; i < g.indices.size(); i += 3) {
        const ShapeVertex& a = g.vertices.at(g.indices[i]);
        const ShapeVertex& b = g.vertices.at(g.indices[i + 1]);
        const ShapeVertex& c = g.vertices.at(g.indices[i + 2]);
        // The cross product points to the side from which a, b, c run counter-clockwise, so a
        // positive dot product means that side is the outward one. A triangle without area gives
        // zero and fails too.
        const Vec3 turn = glm::cross(b.position - a.position, c.position - a.position);
        EXPECT_GT(glm::dot(turn, a.normal), 0) << "triangle " << i / 3;
    }
    // Clamping at zero leaves just the part beyond the box: x = 0.7 gives 0.2 and fails, while x =
    // -0.3 gives 0.
    for (const ShapeVertex& v : g.vertices)
        EXPECT_LE(glm::length(glm::max(glm::abs(v.position) - 0.5f, Vec3(0))), 1e-6f);
}

// The names are looked up by the enum's number, so their order must follow MeshShape, and a new
// shape in the suite needs a name here.
std::string ShapeName(const ::testing::TestParamInfo<MeshShape>& param_info) {
    const char* const names[] = {"Box", "Cylinder", "Quad", "Card"};
    return names[static_cast<int>(param_info.param)];
}

INSTANTIATE_TEST_SUITE_P(AllShapes, Shapes,
                         ::testing::Values(MeshShape::Box, MeshShape::Cylinder, MeshShape::Quad,
                                           MeshShape::Card),
                         ShapeName);

// The picture a side shows, and where its top-left corner sits.
struct SideCase {
    const char* name;
    MeshShape shape;
    Vec3 normal;
    ShapeFace face;
    Vec3 top_left;
};

class ShapeSides : public ::testing::TestWithParam<SideCase> {};

TEST_P(ShapeSides, ShowTheirPictureUprightToTheirViewer) {
    const SideCase& c = GetParam();
    const ShapeGeometry g = BuildShapeGeometry(c.shape);
    bool found = false;
    for (const ShapeVertex& v : g.vertices) {
        // Vertices of the other sides are skipped; 0.999 lets a normal lean by about 2.6 degrees.
        if (glm::dot(v.normal, c.normal) < 0.999f)
            continue;
        EXPECT_EQ(static_cast<ShapeFace>(v.face), c.face);
        if (v.uv == Vec2{0, 0}) {
            EXPECT_LT(glm::length(v.position - c.top_left), 1e-6f);
            found = true;
        }
    }
    // Without this, a shape lacking the side, or lacking a vertex at its picture's corner, would
    // pass unchecked.
    EXPECT_TRUE(found);
}

INSTANTIATE_TEST_SUITE_P(
    Pictures, ShapeSides,
    ::testing::Values(
        // A viewer looking along +z at the card's front sees +x on the right and +y up.
        SideCase{"CardFront", MeshShape::Card, {0, 0, -1}, ShapeFace::Main, {-0.5f, 0.5f, -0.5f}},
        // From behind, +x is on the viewer's left.
        SideCase{"CardBack", MeshShape::Card, {0, 0, 1}, ShapeFace::Back, {0.5f, 0.5f, 0.5f}},
        SideCase{"CardEdge", MeshShape::Card, {1, 0, 0}, ShapeFace::Plain, {0.5f, 0.5f, -0.5f}},
        SideCase{"QuadFront", MeshShape::Quad, {0, 0, -1}, ShapeFace::Main, {-0.5f, 0.5f, 0}},
        SideCase{"BoxTop", MeshShape::Box, {0, 1, 0}, ShapeFace::Main, {-0.5f, 0.5f, 0.5f}}),
    [](const auto& param_info) { return std::string(param_info.param.name); });

TEST(ShapeSides, CoinCapsShowTheMainPictureOnTopAndTheBackUnderneath) {
    const ShapeGeometry g = BuildShapeGeometry(MeshShape::Cylinder);
    for (const ShapeVertex& v : g.vertices) {
        if (v.normal.y > 0.999f) {
            EXPECT_EQ(static_cast<ShapeFace>(v.face), ShapeFace::Main);
        }
        if (v.normal.y < -0.999f) {
            EXPECT_EQ(static_cast<ShapeFace>(v.face), ShapeFace::Back);
        }
    }
}

// Looking along +z with +y up, +x must come out on the right of the picture.
TEST(CameraView, TheWorldIsSeenWithPlusXToTheRight) {
    Engine engine;
    engine.RegisterScene("view", [](Scene& s) {
        SceneObject& camera = s.CreateObject("camera");
        camera.set_tag("MainCamera");
        camera.AddComponent<Camera>();
        camera.transform().set_position({0, 0, -5});
        camera.transform().LookAt({0, 0, 0});
    });
    engine.LoadScene("view");
    engine.Frame(0);
    const auto view = CameraView::Of(*engine.active_scene(), 0.5f);
    ASSERT_TRUE(view);
    auto ndc = [&](Vec3 p) {
        const glm::vec4 clip = view->projection * view->view * glm::vec4(p, 1);
        return Vec3(clip) / clip.w;
    };
    EXPECT_GT(ndc({1, 0, 0}).x, 0.1f);
    EXPECT_GT(ndc({0, 1, 0}).y, 0.1f);
    EXPECT_LT(ndc({0, 0, -1}).z, ndc({0, 0, 1}).z) << "nearer points are nearer in depth";
    // This point is 5 units behind the camera at z = -5. Its w is tested undivided, since dividing
    // by a negative w would mirror the point through the centre of the picture.
    EXPECT_LT((view->projection * view->view * glm::vec4(0, 0, -10, 1)).w, 0) << "behind";
}

// The object carries the tag but no Camera component, so the tag alone must not yield a view.
TEST(CameraView, NoMainCameraMeansNoView) {
    Engine engine;
    engine.RegisterScene("empty", [](Scene& s) { s.CreateObject("camera").set_tag("MainCamera"); });
    engine.LoadScene("empty");
    engine.Frame(0);
    EXPECT_FALSE(CameraView::Of(*engine.active_scene(), 1));
}

}  // namespace
}  // namespace fd
