#include "platform/gl/mesh_draw_list.h"

#include <gtest/gtest.h>

#include "platform/engine.h"
#include "platform/render/camera.h"
#include "platform/render/mesh_renderer.h"

namespace fd {
namespace {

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
    engine.RegisterScene("one", [](Scene& s) {
        s.CreateObject("camera").set_tag("MainCamera");
        s.FindPath("camera")->AddComponent<Camera>();
        s.CreateObject("box").AddComponent<MeshRenderer>();
    });
    engine.LoadScene("one");
    engine.Frame(0);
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

}  // namespace
}  // namespace fd
