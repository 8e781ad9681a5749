#include "platform/gl/mesh_draw_list.h"

#include <gtest/gtest.h>

#include "platform/engine.h"
#include "platform/render/camera.h"
#include "platform/render/mesh_renderer.h"

namespace fd {
namespace {

// Loads a scene "one" of a camera at the origin looking along +z and a unit box at the origin.
void LoadOneBox(Engine& engine) {
    engine.RegisterScene("one", [](Scene& s) {
        s.CreateObject("camera").set_tag("MainCamera");
        s.FindPath("camera")->AddComponent<Camera>();
        s.CreateObject("box").AddComponent<MeshRenderer>();
    });
    engine.LoadScene("one");
    engine.Frame(0);
}

// Solid meshes go near to far, so the depth test spares the shading of what they hide;
// see-through ones far to near, so each blends over what is behind it.
TEST(MeshDrawList, SolidMeshesAreDrawnNearToFarAndSeeThroughOnesFarToNear) {
    Engine engine;
    const auto picture = std::make_shared<Texture>();
    engine.RegisterScene("boxes", [&picture](Scene& s) {
        SceneObject& camera = s.CreateObject("camera");
        camera.set_tag("MainCamera");
        camera.AddComponent<Camera>();
        // Scene order, distance along the camera's +z, opacity, picture.
        const struct {
            float z;
            float alpha;
            bool picture;
        } boxes[] = {{5, 1, true},     {2, 1, false},    {9, 1, true},
                     {3, 0.5f, false}, {7, 0.5f, false}, {4, 1, false}};
        for (const auto& b : boxes) {
            SceneObject& o = s.CreateObject("box");
            o.transform().set_position({0, 0, b.z});
            auto& r = o.AddComponent<MeshRenderer>();
            r.material.color.a = b.alpha;
            if (b.picture)
                r.material.main_texture = picture;
        }
    });
    engine.LoadScene("boxes");
    engine.Frame(0);
    MeshDrawList list;
    list.Collect(*engine.active_scene(), 0.5f);
    std::vector<float> solid, see_through;
    for (const MeshDraw& d : list.opaque())
        solid.push_back(d.depth);
    for (const MeshDraw& d : list.transparent())
        see_through.push_back(d.depth);
    EXPECT_EQ(solid, (std::vector<float>{2, 4, 5, 9}));
    EXPECT_EQ(see_through, (std::vector<float>{7, 3}));
}

// The list of renderers is kept between frames; it must follow the scene as it changes.
TEST(MeshDrawList, SeesMeshesAddedHiddenAndDestroyedBetweenFramesAndAFreshScene) {
    Engine engine;
    LoadOneBox(engine);
    Scene& scene = *engine.active_scene();
    MeshDrawList list;
    auto count = [&list, &engine] {
        list.Collect(*engine.active_scene(), 0.5f);
        return list.opaque().size();
    };
    EXPECT_EQ(count(), 1u);
    scene.CreateObject("added").AddComponent<MeshRenderer>();
    EXPECT_EQ(count(), 2u);
    scene.FindPath("box")->SetActive(false);
    EXPECT_EQ(count(), 1u);
    scene.FindPath("added")->AddComponent<MeshRenderer>();  // a second on the same object
    EXPECT_EQ(count(), 2u);
    scene.FindPath("added")->Destroy();
    engine.Frame(0);
    EXPECT_EQ(count(), 0u);
    engine.LoadScene("one");
    engine.Frame(0);
    EXPECT_EQ(count(), 1u);
}

// A table copied back is drawn again only where changed meshes may cover it: the part found
// must hold every pixel the mesh covers, and a mesh reaching behind the eye may cover any.
TEST(MeshDrawList, EachMeshKnowsThePixelsItMayCoverOffTheScreenAndBehindTheEyeIncluded) {
    Engine engine;
    LoadOneBox(engine);
    Transform& box = engine.active_scene()->FindPath("box")->transform();
    constexpr PixelRect kWhole{0, 0, 100, 200};
    const struct {
        const char* where;
        Vec3 at;
        PixelRect within;  // the part found lies in here and holds the box's pixels
    } cases[] = {
        {"ahead", {0, 0, 10}, {38, 88, 24, 24}},
        {"to the left", {-2, 0, 10}, {0, 0, 50, 200}},
        {"far to the right, off the screen", {50, 0, 10}, {}},
        {"behind the eye", {0, 0, -10}, kWhole},
        {"around the eye", {0, 0, 0.2f}, kWhole},
    };
    MeshDrawList list;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.where);
        box.set_position(c.at);
        list.Collect(*engine.active_scene(), 0.5f);
        ASSERT_EQ(list.opaque().size(), 1u);
        const PixelRect part = PixelsCovered(list.opaque()[0], 100, 200);
        EXPECT_EQ(part.empty(), c.within.empty());
        EXPECT_EQ(part.area() == kWhole.area(), c.within.area() == kWhole.area());
        EXPECT_EQ(Union(part, c.within).area(), c.within.area()) << "inside";
    }
    // Ahead, the box's middle is found.
    box.set_position({0, 0, 10});
    list.Collect(*engine.active_scene(), 0.5f);
    EXPECT_TRUE(Overlap(PixelsCovered(list.opaque()[0], 100, 200), {49, 99, 2, 2}));
}

}  // namespace
}  // namespace fd
