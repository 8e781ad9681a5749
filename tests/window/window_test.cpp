#include <functional>

#include <SDL.h>
#include <stb/stb_image.h>
#include <stb/stb_image_write.h>

#include "platform/log.h"
#include "platform/render/mesh_renderer.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "screen_checks.h"
#include "support/temp_dir.h"
#include "test_scene.h"
#include "window_harness.h"

namespace fd {
namespace {

using testing::Near;
using testing::Project;
using testing::RegionAt;
using testing::TestSceneColours;
using testing::TestSceneSpots;

// Glyphs in the window are blended by the driver's row-by-row code, which rounds a blend by up
// to 1 of 255 otherwise than the general code that paints a text's copy.
constexpr int kGlyphBlendRounding = 1;

struct WindowTest : testing::WindowHarness {
    int clicks = 0;

    void OpenWithTestScene(int width = 540, int height = 1170) {
        Open(width, height);
        if (IsSkipped())
            return;
        engine->RegisterScene(
            "test", [this](Scene& s) { testing::BuildTestScene(s, [this] { ++clicks; }); });
        engine->LoadScene("test");
        loop->Step(0);
    }
    Vec2 At(const char* object) {
        Scene& scene = *engine->active_scene();
        return Project(scene, scene.Find(object)->transform().position(), engine->screen_size());
    }
    Vec3 Rgb(Color c) { return Vec3(c) * 255.0f; }
};

TEST_F(WindowTest, TheTestSceneShowsMeshesAndInterfaceWhereTheyBelong) {
    OpenWithTestScene();
    if (IsSkipped())
        return;
    const ScreenPicture shot = Capture();
    Save(shot, "test_scene");
    ASSERT_EQ(shot.width, 540);
    ASSERT_EQ(shot.height, 1170);
    EXPECT_GT(testing::DistinctColours(shot), 12) << "not blank";

    // Looking along +z, the red box on -x is on the left and the green one on the right.
    const Vec2 red = At("red_box"), green = At("green_box");
    EXPECT_LT(red.x, 270);
    EXPECT_GT(green.x, 270);
    const Vec3 r = RegionAt(shot, red, 4).mean, g = RegionAt(shot, green, 4).mean;
    EXPECT_GT(r.x, r.y + 60) << "red box";
    EXPECT_GT(g.y, g.x + 60) << "green box";
    // The card facing the camera shows its front picture, the turned one its back.
    const Vec3 front = RegionAt(shot, At("front_card"), 6).mean;
    const Vec3 back = RegionAt(shot, At("turned_card"), 6).mean;
    EXPECT_GT(front.z, front.x + 80) << "blue front";
    EXPECT_GT(back.x, back.z + 80) << "yellow back";
    EXPECT_GT(back.y, back.z + 80) << "yellow back";

    // The panel is rounded: its centre has its colour, its box corner shows the scene behind.
    const auto panel = RegionAt(shot, TestSceneSpots::kPanel + Vec2{0, 55}, 3);
    EXPECT_TRUE(Near(panel.mean, Rgb(TestSceneColours::kPanel), 3)) << panel.mean.x;
    const Vec3 corner = RegionAt(shot, TestSceneSpots::kPanelCorner, 1).mean;
    EXPECT_TRUE(Near(corner, Rgb(TestSceneColours::kBackground), 6)) << corner.x;
    // Its text draws dark strokes across the middle.
    EXPECT_GT(RegionAt(shot, TestSceneSpots::kPanel, 40).spread, 30);
    EXPECT_TRUE(
        Near(RegionAt(shot, TestSceneSpots::kButton, 3).mean, Rgb(TestSceneColours::kButton), 3));
    // Half faded white over the background; a group at opacity 0 draws nothing.
    const Vec3 half = (Rgb({1, 1, 1, 1}) + Rgb(TestSceneColours::kBackground)) * 0.5f;
    EXPECT_TRUE(Near(RegionAt(shot, TestSceneSpots::kFaded, 3).mean, half, 3));
    EXPECT_TRUE(Near(RegionAt(shot, TestSceneSpots::kHiddenByGroup, 3).mean,
                     Rgb(TestSceneColours::kBackground), 3));
}

TEST_F(WindowTest, ManyCardsCostOneDrawCallEachAndOnlyThePictureBindsThatDiffer) {
    OpenWithTestScene();
    if (IsSkipped())
        return;
    // The scene's first frame, which drew the table in full (the next ones show it as kept).
    const FrameStats& stats = renderer->stats();
    EXPECT_EQ(stats.meshes_shaded, 52);
    EXPECT_EQ(stats.meshes, 52);
    // Near to far, and by picture at the same depth: the 48 row cards, side by side, use two
    // fronts and one back.
    EXPECT_LE(stats.texture_binds, 8);
    EXPECT_LE(stats.vertex_array_binds, 3);
    // Each mesh program once (the boxes', and the cards' that picks a picture by face), as
    // the near-to-far order groups them here; of the interface's, on this launch frame, the
    // rounded one for the panels' corners and the textured one for the rest.
    EXPECT_EQ(stats.program_binds, 4);
    EXPECT_LE(stats.draw_calls, stats.meshes + 4);
    // The next frame shows the table as kept, and draws the interface with the rounded program,
    // the plain one for the rims and middles (the faded quad drawn after the text joins the
    // rims' run), and the glyphs'.
    Capture();
    EXPECT_EQ(stats.meshes_shaded, 0);
    EXPECT_EQ(stats.program_binds, 3);
}

// The launch frame draws plain quads and glyphs with the picture program, so that the driver
// builds less before the first picture; the game then draws the same picture with every program
// by itself, and a still scene after that is not drawn again.
TEST_F(WindowTest, TheLaunchFrameIsDrawnAgainByItselfWithEveryProgramAndLooksTheSame) {
    Open();
    if (IsSkipped())
        return;
    renderer->set_always_draw(false);
    engine->RegisterScene("test", [](Scene& s) { testing::BuildTestScene(s, [] {}); });
    engine->LoadScene("test");
    ScreenPicture launch;
    loop->Step(0, &launch);
    ASSERT_TRUE(renderer->drew_last_frame());
    loop->Step(0);
    EXPECT_TRUE(renderer->drew_last_frame()) << "drawn again though nothing changed";
    // Then it settles, once the new window's late events (shown, exposed) have had their frames.
    for (int frame = 0; frame < 30 && renderer->drew_last_frame(); ++frame)
        loop->Step(0);
    EXPECT_FALSE(renderer->drew_last_frame());
    const ScreenPicture next = Capture();
    // The row-by-row code that fills plain quads and glyphs blends in eight bits, the general
    // one in floating point.
    const testing::PictureDifference d = testing::Difference(launch, next);
    EXPECT_LE(d.largest, 4) << d.pixels << " pixels differ";
    EXPECT_GT(testing::DistinctColours(launch), 8);
}

TEST_F(WindowTest, AnOpaqueFullScreenPanelHidesTheTableWhichIsThenNotDrawn) {
    OpenWithTestScene();
    if (IsSkipped())
        return;
    Scene& scene = *engine->active_scene();
    SceneObject& cover = scene.CreateObject("cover", scene.FindPath("Canvas"));
    cover.AddComponent<Image>().color = {0.2f, 0.3f, 0.4f, 1};
    const ScreenPicture covered = Capture();
    EXPECT_EQ(renderer->stats().meshes, 0);
    EXPECT_TRUE(Near(RegionAt(covered, At("red_box"), 4).mean, Rgb({0.2f, 0.3f, 0.4f, 1}), 2));
    // The camera comes to rest while hidden, as it does under the character selection.
    Transform& camera = scene.Find("camera")->transform();
    camera.set_position(camera.position() + Vec3{0, 0.1f, 0});
    Capture();

    cover.GetComponent<Image>()->color.a = 0.9f;
    const ScreenPicture seen = Capture();
    EXPECT_EQ(renderer->stats().meshes, 52) << "seen through the panel";
    EXPECT_FALSE(renderer->stats().table_reused);
    cover.GetComponent<Image>()->color.a = 0.8f;
    const ScreenPicture again = Capture();
    EXPECT_TRUE(renderer->stats().table_reused)
        << "a table shown again as it was hidden is kept from its first frame";
    EXPECT_NE(again.rgba, seen.rgba);
}

TEST_F(WindowTest, AStillTableIsCopiedBackExactlyUnderAChangingInterfaceUntilTheCameraMoves) {
    OpenWithTestScene();
    if (IsSkipped())
        return;
    Scene& scene = *engine->active_scene();
    // The table drawn in the scene's first frame is kept from the next one on.
    const ScreenPicture drawn = Capture();
    EXPECT_TRUE(renderer->stats().table_reused);
    Image& button = *scene.FindPath("Canvas/button")->GetComponent<Image>();
    button.color = {0.9f, 0.2f, 0.8f, 1};
    const ScreenPicture copied = Capture();
    EXPECT_TRUE(renderer->stats().table_reused);
    EXPECT_EQ(renderer->stats().meshes, 52);
    EXPECT_EQ(renderer->stats().meshes_shaded, 0);
    const Vec2 box = At("red_box");
    EXPECT_EQ(RegionAt(copied, box, 20).mean, RegionAt(drawn, box, 20).mean);
    EXPECT_TRUE(
        Near(RegionAt(copied, CentreOf("Canvas/button"), 3).mean, Rgb({0.9f, 0.2f, 0.8f, 1}), 3))
        << "the interface is drawn over the copy";

    Transform& camera = scene.Find("camera")->transform();
    camera.set_position(camera.position() + Vec3{0.3f, 0, 0});
    const ScreenPicture moved = Capture();
    EXPECT_FALSE(renderer->stats().table_reused) << "a moved camera draws the table again";
    EXPECT_EQ(renderer->stats().meshes_shaded, 52);
    EXPECT_NE(RegionAt(moved, box, 20).mean, RegionAt(drawn, box, 20).mean);
    Capture();
    const ScreenPicture moved_copy = Capture();
    EXPECT_TRUE(renderer->stats().table_reused);
    EXPECT_EQ(moved_copy.rgba, moved.rgba) << "the copy is of the moved table, pixel for pixel";
}

// A coin in front of the row of cards and a see-through pane in front of part of the row.
void AddCoinAndPane(Scene& scene) {
    SceneObject& coin = scene.CreateObject("coin");
    coin.transform().set_local_position({-0.5f, -0.75f, -0.3f});
    coin.transform().set_local_scale({0.3f, 0.03f, 0.3f});
    coin.transform().set_local_rotation(QuatFromEuler({90, 0, 0}));
    coin.AddComponent<MeshRenderer>().shape = MeshShape::Cylinder;
    coin.GetComponent<MeshRenderer>()->material.color = {0.9f, 0.75f, 0.2f, 1};
    SceneObject& pane = scene.CreateObject("pane");
    pane.transform().set_local_position({0.35f, -0.8f, -0.6f});
    pane.transform().set_local_scale({0.5f, 0.4f, 1});
    auto& glass = pane.AddComponent<MeshRenderer>();
    glass.shape = MeshShape::Quad;
    glass.material.color = {0.2f, 0.9f, 0.9f, 0.5f};
}

// The rest of the table is copied back and only where the changed meshes were or are is drawn
// again; the picture must be the one a whole drawing gives, pixel for pixel.
TEST_F(WindowTest, MeshesMovingOverAStillTableAreDrawnAgainOnlyWhereTheyWereOrAreExactly) {
    OpenWithTestScene();
    if (IsSkipped())
        return;
    Scene& scene = *engine->active_scene();
    AddCoinAndPane(scene);
    SceneObject& coin_object = *scene.Find("coin");  // not found while hidden
    Transform& coin = coin_object.transform();
    Transform& pane = scene.Find("pane")->transform();
    const auto shift = [](Transform& t, Vec3 by) { t.set_position(t.position() + by); };
    MeshRenderer& row_card = *scene.Find("row_card")->GetComponent<MeshRenderer>();
    const std::shared_ptr<Texture> pink = row_card.material.main_texture;
    auto white = std::make_shared<Texture>();
    white->width = white->height = 1;
    white->rgba = {255, 255, 255, 255};
    const struct {
        const char* what;
        std::function<void()> change;
        bool copied;
    } cases[] = {
        {"the coin slides over the cards",
         [&] {
             shift(coin, {0.2f, 0.05f, 0});
         },
         true},
        {"the coin goes behind the pane",
         [&] {
             shift(coin, {0.6f, 0, 0});
         },
         true},
        {"the coin spins",
         [&] {
             coin.Rotate({0, 0, 1}, 30);
         },
         true},
        {"the pane moves over the coin",
         [&] {
             shift(pane, {-0.1f, 0.05f, 0});
         },
         true},
        {"a card is recoloured", [&] { row_card.material.color.g = 0.5f; }, true},
        {"the coin is hidden", [&] { coin_object.SetActive(false); }, true},
        {"the coin is shown again", [&] { coin_object.SetActive(true); }, true},
        {"a card shows a new picture", [&] { row_card.material.main_texture = white; }, true},
        // The row's pink and blue cards lie at one depth, grouped by the order their pictures
        // first appear: a pink front card first regroups them all.
        {"a card's picture regroups the row",
         [&] {
             scene.Find("front_card")->GetComponent<MeshRenderer>()->material.main_texture = pink;
         },
         false},
        {"a box goes behind the pane",
         [&] {
             shift(scene.Find("green_box")->transform(), {0, -1.4f, 0});
         },
         true},
        {"every mesh moves",
         [&] {
             for (MeshRenderer* r : scene.FindComponents<MeshRenderer>())
                 shift(r->object().transform(), {0.02f, 0, 0});
         },
         false},
    };
    Transform& camera = scene.Find("camera")->transform();
    const Vec3 eye = camera.position();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Capture();
        const ScreenPicture before = Capture();  // a still table: the copy is kept
        c.change();
        const ScreenPicture after = Capture();
        const FrameStats stats = renderer->stats();
        EXPECT_EQ(stats.table_reused, c.copied);
        EXPECT_NE(after.rgba, before.rgba) << "the change shows";
        if (c.copied) {
            EXPECT_LT(stats.meshes_shaded, stats.meshes);
            EXPECT_LT(stats.table_redrawn, after.width * after.height / 4);
        }
        // The same table drawn whole: a camera that moves and comes back draws it all.
        camera.set_position(eye + Vec3{0.1f, 0, 0});
        Capture();
        camera.set_position(eye);
        const ScreenPicture whole = Capture();
        EXPECT_FALSE(renderer->stats().table_reused);
        EXPECT_EQ(after.rgba, whole.rgba) << "the same pixels as a whole drawing";
        if (&c == &cases[1])
            Save(after, "coin_behind_pane");
    }
}

TEST_F(WindowTest, OnlyTheMeshesBoxesAreCopiedAndAHiddenMeshLeavesTheBackground) {
    OpenWithTestScene();
    if (IsSkipped())
        return;
    Scene& scene = *engine->active_scene();
    const long screen = 540L * 1170;
    const Vec2 green = At("green_box");
    Capture();
    EXPECT_LT(renderer->stats().table_copied, screen);
    for (MeshRenderer* r : scene.FindComponents<MeshRenderer>()) {
        if (r->object().name() != "red_box")
            r->object().SetActive(false);
    }
    const ScreenPicture kept = Capture();
    EXPECT_LT(renderer->stats().table_copied, screen / 20) << "one box's worth";
    EXPECT_TRUE(Near(RegionAt(kept, green, 20).mean, Rgb(TestSceneColours::kBackground), 1))
        << "nothing left of the hidden meshes";
    EXPECT_GT(RegionAt(kept, At("red_box"), 4).mean.x, 100) << "the one shown is copied";
    Transform& camera = scene.Find("camera")->transform();
    const Vec3 eye = camera.position();
    camera.set_position(eye + Vec3{0.1f, 0, 0});
    Capture();
    camera.set_position(eye);
    EXPECT_EQ(Capture().rgba, kept.rgba) << "the same pixels as a whole drawing";
}

// A picture of `side` pixels, opaque below its top `soft_rows`, in stripes that show any shift.
std::shared_ptr<Texture> StripedPicture(int side, int soft_rows) {
    auto t = std::make_shared<Texture>();
    t->width = t->height = side;
    for (int y = 0; y < side; ++y) {
        for (int x = 0; x < side; ++x) {
            const auto shade = static_cast<std::uint8_t>((x / 3 + y / 5) % 2 ? 230 : 40);
            t->rgba.insert(t->rgba.end(), {shade, 120, static_cast<std::uint8_t>(255 - shade),
                                           static_cast<std::uint8_t>(y < soft_rows ? 128 : 255)});
        }
    }
    t->opaque_band = {0, soft_rows, side, side};
    return t;
}

SceneObject& Layer(Scene& scene, const char* name, Vec2 anchor, Vec2 size, Color color,
                   float radius = 0) {
    SceneObject& o = scene.CreateObject(name, scene.FindPath("Canvas"));
    auto& rect = o.AddComponent<RectTransform>();
    rect.anchor_min = rect.anchor_max = anchor;
    rect.size_delta = size;
    auto& image = o.AddComponent<Image>();
    image.color = color;
    image.corner_radius = radius;
    return o;
}

TEST_F(WindowTest, AnOpaqueSheetOverPartOfAStillTableHidesOnlyWhatItCoversUntilItGoes) {
    OpenWithTestScene();
    if (IsSkipped())
        return;
    Scene& scene = *engine->active_scene();
    const ScreenPicture before = Capture();
    // Over a card of the rows, below the boxes.
    const Vec2 card = At("row_card"), screen = engine->screen_size();
    SceneObject& sheet = Layer(scene, "sheet", {card.x / screen.x, 1 - card.y / screen.y},
                               {300, 200}, {0.95f, 0.9f, 0.8f, 1});
    const ScreenPicture covered = Capture();
    EXPECT_TRUE(renderer->stats().table_reused);
    const Vec2 box = At("red_box");
    EXPECT_EQ(RegionAt(covered, box, 20).mean, RegionAt(before, box, 20).mean);
    EXPECT_TRUE(Near(RegionAt(covered, card, 3).mean, Rgb({0.95f, 0.9f, 0.8f, 1}), 2));
    sheet.SetActive(false);
    const ScreenPicture after = Capture();
    EXPECT_EQ(testing::Difference(after, before).largest, 0) << "the table under it was kept";
}

TEST_F(WindowTest, LeavingOutWhatOpaquePanelsHideChangesNoPixel) {
    OpenWithTestScene();
    if (IsSkipped())
        return;
    Scene& scene = *engine->active_scene();
    Layer(scene, "dim", {0.5f, 0.5f}, {4000, 4000}, {0, 0, 0, 0.6f});
    Layer(scene, "sheet", {0.5f, 0.45f}, {900, 1400}, {0.98f, 0.96f, 0.91f, 1}, 30);
    // Pictures drawn larger and smaller than they are, each with a see-through top.
    const std::shared_ptr<Texture> picture = StripedPicture(64, 6);
    const Vec2 where[] = {{0.3f, 0.5f}, {0.7f, 0.5f}, {0.5f, 0.3f}};
    const Vec2 sizes[] = {{420, 420}, {37, 53}, {300, 180}};
    for (int i = 0; i < 3; ++i) {
        SceneObject& o = Layer(scene, "picture", where[i], sizes[i], {1, 1, 1, 1}, i == 2 ? 20 : 0);
        o.GetComponent<Image>()->sprite = picture;
    }
    Layer(scene, "card", {0.5f, 0.62f}, {200, 120}, {0.2f, 0.4f, 0.9f, 1}, 16);

    renderer->set_cull_hidden(false);
    const ScreenPicture everything = Capture();
    const double all_pixels = renderer->stats().ui_pixels;
    renderer->set_cull_hidden(true);
    const ScreenPicture culled = Capture();
    Save(culled, "hidden_parts_left_out");
    // The dim layer and the test scene's panel and button under the sheet, the sheet under
    // the pictures (opaque below their tops) and the card.
    EXPECT_LT(renderer->stats().ui_pixels, all_pixels - 0.4 * 540 * 1170);
    // The same picture, but for a step of rounding here and there: the driver fills a quad that
    // is a whole upright rectangle with other arithmetic than the pieces cut from it.
    const testing::PictureDifference d = testing::Difference(culled, everything);
    EXPECT_LE(d.largest, 1) << d.pixels << " pixels differ";
}

// A 128-square picture from a file with a fine check and a soft top, so a level sampled or left
// out differently shows in the pixels.
std::shared_ptr<Texture> CheckedPictureFile(const std::filesystem::path& file) {
    if (!std::filesystem::exists(file)) {
        std::vector<std::uint8_t> pixels;
        for (int y = 0; y < 128; ++y) {
            for (int x = 0; x < 128; ++x) {
                const auto shade = static_cast<std::uint8_t>((x / 2 + y / 3) % 2 ? 235 : 30);
                pixels.insert(pixels.end(), {shade, static_cast<std::uint8_t>(x * 2), 90,
                                             static_cast<std::uint8_t>(y < 20 ? 100 : 255)});
            }
        }
        stbi_write_png(file.c_str(), 128, 128, 4, pixels.data(), 128 * 4);
    }
    auto t = std::make_shared<Texture>();
    t->path = file.stem().string();
    t->file = file.string();
    return t;
}

TEST_F(WindowTest, PicturesDrawnSmallLeaveTheirLargestLevelOutAndLookTheSameUntilDrawnLarge) {
    OpenWithTestScene();
    if (IsSkipped())
        return;
    testing::TempDir dir;
    Scene& scene = *engine->active_scene();
    Image& icon =
        *Layer(scene, "icon", {0.3f, 0.55f}, {45, 40}, {1, 1, 1, 1}).GetComponent<Image>();
    // Fresh pictures each time, each uploaded anew, the row cards' and the icon's apart.
    const auto show = [&](Vec2 icon_size) {
        icon.sprite = CheckedPictureFile(dir.path() / "icon.png");
        icon.object().GetComponent<RectTransform>()->size_delta = icon_size;
        const auto cards = CheckedPictureFile(dir.path() / "cards.png");
        for (SceneObject* o : scene.AllObjects()) {
            if (o->name() == "row_card")
                o->GetComponent<MeshRenderer>()->material.main_texture = cards;
        }
        return Capture();
    };
    renderer->set_reduce_pictures(false);
    const ScreenPicture full_small = show({45, 40});
    const ScreenPicture full_large = show({300, 300});
    renderer->set_reduce_pictures(true);
    const ScreenPicture reduced_small = show({45, 40});
    EXPECT_EQ(renderer->pictures_reduced(), 2u) << "the icon and the cards' picture";
    EXPECT_EQ(reduced_small.rgba, full_small.rgba) << "the same pixels";
    icon.object().GetComponent<RectTransform>()->size_delta = {300, 300};
    const ScreenPicture grown = Capture();
    EXPECT_EQ(renderer->pictures_reduced(), 1u) << "the icon is uploaded again in full";
    EXPECT_EQ(grown.rgba, full_large.rgba);
}

TEST_F(WindowTest, StillPicturesAndTextsAreDrawnFromCopiesOnceTheyStayAndLookTheSame) {
    OpenWithTestScene();
    if (IsSkipped())
        return;
    testing::TempDir dir;
    Scene& scene = *engine->active_scene();
    // Sampled between two levels and see-through at its top, over the panel and the sky; a
    // second one under a plain sheet over a quarter of it, which cuts it in two pieces. The
    // scene's texts (outlined too) overlap their own glyphs.
    SceneObject& icon = Layer(scene, "icon", {0.45f, 0.6f}, {150, 130}, {1, 1, 1, 1});
    icon.GetComponent<Image>()->sprite = CheckedPictureFile(dir.path() / "icon.png");
    Layer(scene, "under", {0.3f, 0.3f}, {160, 160}, {0.8f, 0.8f, 0.8f, 0.9f})
        .GetComponent<Image>()
        ->sprite = CheckedPictureFile(dir.path() / "under.png");
    Layer(scene, "sheet", {0.3f, 0.3f}, {160, 160}, {0.2f, 0.3f, 0.4f, 1})
        .GetComponent<RectTransform>()
        ->anchored_position = {80, 80};
    renderer->set_copy_pictures(false);
    const ScreenPicture drawn = Capture();
    renderer->set_copy_pictures(true);
    int still = 0;
    for (int frame = 0; frame < 4; ++frame) {
        const ScreenPicture shot = Capture();
        // What changes may be sliding or fading: it is copied once it stays two frames.
        const int copies = renderer->stats().picture_copies;
        if (frame < 1)
            EXPECT_EQ(copies, 0) << frame;
        else
            EXPECT_EQ(copies, still ? still : (still = copies)) << frame;
        const testing::PictureDifference d = testing::Difference(shot, drawn);
        EXPECT_LE(d.largest, kGlyphBlendRounding) << frame << ": " << d.pixels << " pixels differ";
    }
    EXPECT_GE(still, 3) << "both pictures and a text";
    // One that moves every frame is drawn anew each time, the others still from their copies.
    for (int frame = 0; frame < 3; ++frame) {
        icon.GetComponent<RectTransform>()->anchored_position.x += 3;
        Capture();
        EXPECT_EQ(renderer->stats().picture_copies, still - 1) << frame;
    }
}

// One colour, made in memory rather than read from a file.
std::shared_ptr<Texture> PlainPicture(std::uint8_t r, std::uint8_t g, std::uint8_t b) {
    auto t = std::make_shared<Texture>();
    t->width = t->height = 32;
    for (int i = 0; i < 32 * 32; ++i)
        t->rgba.insert(t->rgba.end(), {r, g, b, 255});
    return t;
}

TEST_F(WindowTest, AHiddenPicturesCopyServesItAgainAtOnceButNotANewPictureInItsPlace) {
    OpenWithTestScene();
    if (IsSkipped())
        return;
    Scene& scene = *engine->active_scene();
    SceneObject& icon = Layer(scene, "icon", {0.45f, 0.6f}, {150, 130}, {1, 1, 1, 1});
    Image& image = *icon.GetComponent<Image>();
    image.sprite = PlainPicture(200, 40, 40);
    for (int frame = 0; frame < 3; ++frame)
        Capture();
    // Anchors count from the bottom, the picture's pixels from the top.
    const Vec2 centre = Vec2(0.45f, 0.4f) * engine->screen_size();
    EXPECT_TRUE(Near(testing::RegionAt(Capture(), centre, 10).mean, {200, 40, 40}, 3));
    const int copies = renderer->stats().picture_copies;
    ASSERT_GT(copies, 0) << "the picture is copied once it stays";
    // Hidden for a while, as the character selection hides the score bar, then shown again.
    icon.SetActive(false);
    for (int frame = 0; frame < 30; ++frame)
        Capture();
    icon.SetActive(true);
    const ScreenPicture back = Capture();
    EXPECT_EQ(renderer->stats().picture_copies, copies) << "drawn from its copy from the first";
    renderer->set_copy_pictures(false);
    EXPECT_LE(testing::Difference(back, Capture()).largest, kGlyphBlendRounding)
        << "the same pixels as drawn";
    renderer->set_copy_pictures(true);
    for (int frame = 0; frame < 4; ++frame)
        Capture();
    // Another picture where it was: the same place and quads, other pixels.
    image.sprite = PlainPicture(40, 40, 200);
    const ScreenPicture shown = Capture();
    EXPECT_TRUE(Near(testing::RegionAt(shown, centre, 10).mean, {40, 40, 200}, 3))
        << "the new picture, not the old one's copy";
}

TEST_F(WindowTest, StillFramedPicturesOfTheirOwnAreCopiedInOneDrawHoweverManyTheyAre) {
    OpenWithTestScene();
    if (IsSkipped())
        return;
    testing::TempDir dir;
    Scene& scene = *engine->active_scene();
    // A row of cards as the card panel has them: a plain frame, a picture of its own over it.
    constexpr int kCards = 6;
    for (int i = 0; i < kCards; ++i) {
        const Vec2 place{0.1f + 0.16f * static_cast<float>(i), 0.75f};
        Layer(scene, "frame", place, {150, 190}, {0.9f, 0.9f, 0.8f, 1});
        Layer(scene, "card", place, {120, 120}, {1, 1, 1, 1}).GetComponent<Image>()->sprite =
            CheckedPictureFile(dir.path() / ("card" + std::to_string(i) + ".png"));
    }
    renderer->set_copy_pictures(false);
    const ScreenPicture drawn = Capture();
    const int drawn_calls = renderer->stats().draw_calls;
    renderer->set_copy_pictures(true);
    for (int frame = 0; frame < 4; ++frame)
        Capture();
    const ScreenPicture copied = Capture();
    EXPECT_GE(renderer->stats().picture_copies, kCards);
    EXPECT_LE(renderer->stats().draw_calls, drawn_calls - (kCards - 1))
        << "the cards' copies go in one draw, not one each";
    EXPECT_LE(testing::Difference(copied, drawn).largest, kGlyphBlendRounding);
}

TEST_F(WindowTest, AWideWindowIsFilledToItsEdgesAndTapsLandWhereTheButtonIsDrawn) {
    OpenWithTestScene(900, 600);
    if (IsSkipped())
        return;
    const PixelRect screen = loop->screen().screen();
    EXPECT_EQ(screen.width, static_cast<int>(loop->screen().screen_size().x));
    EXPECT_EQ(screen.x, 0);
    const ScreenPicture shot = Capture();
    Save(shot, "test_scene_wide");
    EXPECT_EQ(shot.width, screen.width);
    EXPECT_EQ(shot.height, screen.height);
    // The sky reaches both edges: no bars.
    for (float x : {2.0f, shot.width - 3.0f}) {
        const Vec3 edge = RegionAt(shot, {x, 20}, 1).mean;
        EXPECT_TRUE(Near(edge, Rgb(TestSceneColours::kBackground), 6)) << x << ": " << edge.x;
    }

    // The button, where the layout puts it, drawn and clicked there.
    const Vec2 centre = CentreOf("Canvas/button");
    EXPECT_TRUE(Near(RegionAt(shot, centre, 3).mean, Rgb(TestSceneColours::kButton), 3));
    ClickAt(centre);
    EXPECT_EQ(clicks, 1);
}

TEST_F(WindowTest, AStillSceneIsNotDrawnAgainUntilSomethingChanges) {
    OpenWithTestScene();
    if (IsSkipped())
        return;
    renderer->set_always_draw(false);
    // A new window's first events (shown, exposed, focus) may come a few frames late on a busy
    // machine and each asks for one more drawing; after them a still scene must settle.
    loop->Step(1.0f / 60);
    for (int frame = 0; frame < 30 && renderer->drew_last_frame(); ++frame)
        loop->Step(1.0f / 60);
    EXPECT_FALSE(renderer->drew_last_frame());
    EXPECT_FALSE(renderer->picture_changed());
    engine->active_scene()->Find("red_box")->transform().Rotate({0, 1, 0}, 10);
    loop->Step(1.0f / 60);
    EXPECT_TRUE(renderer->drew_last_frame());
    EXPECT_TRUE(renderer->picture_changed());
    // Only a window event arriving late may ask for the same picture once more.
    for (int frame = 0; frame < 30; ++frame) {
        loop->Step(1.0f / 60);
        EXPECT_FALSE(renderer->picture_changed()) << "frame " << frame;
        if (!renderer->drew_last_frame())
            break;
    }
    EXPECT_FALSE(renderer->drew_last_frame());
}

TEST_F(WindowTest, TheSystemSendingTheAppAwayHoldsTheGameUntilItComesBack) {
    OpenWithTestScene();
    if (IsSkipped())
        return;
    const auto send = [](Uint32 type) {
        SDL_Event event{};
        event.type = type;
        SDL_PushEvent(&event);
    };
    send(SDL_APP_WILLENTERBACKGROUND);
    loop->Step(1.0f);
    EXPECT_TRUE(engine->in_background());
    const double held = engine->clock().real_time();
    loop->Step(1.0f);
    EXPECT_EQ(engine->clock().real_time(), held);

    send(SDL_APP_DIDENTERFOREGROUND);
    renderer->set_always_draw(false);
    loop->Step(0.5f);
    EXPECT_FALSE(engine->in_background());
    EXPECT_NEAR(engine->clock().real_time(), held + 0.5, 1e-6);
    EXPECT_TRUE(renderer->drew_last_frame()) << "the picture is drawn again on return";
}

TEST_F(WindowTest, AScreenshotRunIsSavedAsAPngOfTheScreen) {
    OpenWithTestScene();
    if (IsSkipped())
        return;
    const std::filesystem::path file =
        std::filesystem::path(FACEDOWN_SHOT_DIR) / "screenshot_run.png";
    std::filesystem::remove(file);
    ASSERT_TRUE(loop->RunAndCapture(0.5, file));
    EXPECT_NEAR(engine->clock().real_time(), 0.5, 1e-6) << "stepped by the simulated clock";
    int w = 0, h = 0, channels = 0;
    stbi_uc* pixels = stbi_load(file.c_str(), &w, &h, &channels, 4);
    ASSERT_NE(pixels, nullptr);
    EXPECT_EQ(w, 540);
    EXPECT_EQ(h, 1170);
    stbi_image_free(pixels);
}

TEST_F(WindowTest, ABrokenPictureIsLoggedAndDrawnPlain) {
    OpenWithTestScene();
    if (IsSkipped())
        return;
    auto broken = std::make_shared<Texture>();
    broken->path = "broken";
    broken->width = broken->height = 64;  // but no pixels
    engine->active_scene()
        ->Find("front_card")
        ->GetComponent<MeshRenderer>()
        ->material.main_texture = broken;
    LogCapture log;
    const ScreenPicture shot = Capture();
    EXPECT_TRUE(log.Contains("broken"));
    const Vec3 front = RegionAt(shot, At("front_card"), 6).mean;
    EXPECT_LT(std::abs(front.x - front.z), 20) << "plain white, shaded";
}

}  // namespace
}  // namespace fd
