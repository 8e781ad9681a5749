#include "platform/gl/ui_geometry.h"

#include "platform/ui/button.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/image.h"
#include "platform/ui/raw_image.h"
#include "platform/ui/text_label.h"
#include "support/ui_scene_fixture.h"

namespace fd {
namespace {

using testing::UiSceneFixture;

struct UiGeometryTest : UiSceneFixture {
    FontLibrary fonts;
    GlyphAtlas atlas;
    UiGeometry geometry;
    std::shared_ptr<Texture> picture = std::make_shared<Texture>();
    std::shared_ptr<Texture> other = std::make_shared<Texture>();

    void SetUp() override {
        const std::filesystem::path dir = FACEDOWN_FONT_DIR;
        ASSERT_TRUE(fonts.LoadFiles(dir / "sans_regular.otf", 0, dir / "sans_bold.otf", 0));
    }
    SceneObject& Panel(Scene& s, SceneObject& parent, const std::string& name) {
        return Widget(s, parent, name, {0.5f, 0.5f}, {0, 0}, {400, 200});
    }
    void Draw() {
        geometry.Build(CanvasLayout::Build(scene(), engine.screen_size()), fonts, atlas);
    }
    std::vector<UiFill> Fills() const {
        std::vector<UiFill> fills;
        for (std::size_t i = 0; i < geometry.vertices().size(); i += 4)
            fills.push_back(static_cast<UiFill>(geometry.vertices()[i].fill));
        return fills;
    }
};

TEST_F(UiGeometryTest, QuadsShareARunUntilThePictureChanges) {
    Build([this](Scene& s, SceneObject& c) {
        Panel(s, c, "plain").AddComponent<Image>();  // no picture: suits any run
        Panel(s, c, "a").AddComponent<Image>().sprite = picture;
        Panel(s, c, "b").AddComponent<RawImage>().texture = picture;
        Panel(s, c, "plain2").AddComponent<Image>();
        Panel(s, c, "text").AddComponent<TextLabel>().text = "Hi";
        Panel(s, c, "c").AddComponent<Image>().sprite = picture;
        Panel(s, c, "d").AddComponent<Image>().sprite = other;
    });
    Draw();
    ASSERT_EQ(geometry.batches().size(), 4u);
    EXPECT_EQ(geometry.batches()[0].texture, picture);
    EXPECT_EQ(geometry.batches()[0].quads, 4);
    EXPECT_TRUE(geometry.batches()[1].glyph_atlas);
    EXPECT_EQ(geometry.batches()[1].quads, 2);
    EXPECT_EQ(geometry.batches()[2].texture, picture);
    EXPECT_EQ(geometry.batches()[3].texture, other);
    EXPECT_EQ(Fills(), (std::vector<UiFill>{UiFill::Plain, UiFill::Picture, UiFill::Picture,
                                            UiFill::Plain, UiFill::Glyph, UiFill::Glyph,
                                            UiFill::Picture, UiFill::Picture}));
}

TEST_F(UiGeometryTest, OpacityMultipliesGroupsFadesAndColours) {
    Build([this](Scene& s, SceneObject& c) {
        SceneObject& group = Panel(s, c, "group");
        group.AddComponent<CanvasGroup>().alpha = 0.5f;
        auto& image = Panel(s, group, "image").AddComponent<Image>();
        image.color = {1, 0, 0, 0.8f};
        image.fade_alpha = 0.5f;
        Panel(s, c, "gone").AddComponent<CanvasGroup>().alpha = 0;
        Panel(s, *s.FindPath("Canvas/gone"), "hidden_by_group").AddComponent<Image>();
    });
    Draw();
    ASSERT_EQ(geometry.quads(), 1);
    EXPECT_FLOAT_EQ(geometry.vertices()[0].color.a, 0.2f);
    EXPECT_FLOAT_EQ(geometry.vertices()[0].color.r, 1);
}

TEST_F(UiGeometryTest, ButtonsShowPressedAndRefusedStatesOnTheirImage) {
    Build([](Scene& s, SceneObject& c) {
        for (const char* name : {"idle", "pressed", "refused"}) {
            SceneObject& o = Widget(s, c, name, {0.5f, 0.5f}, {0, 0}, {100, 100});
            o.AddComponent<Image>();
            auto& b = o.AddComponent<Button>();
            b.pressed = std::string(name) == "pressed";
            b.interactable = std::string(name) != "refused";
        }
    });
    Draw();
    ASSERT_EQ(geometry.quads(), 3);
    const auto& v = geometry.vertices();
    EXPECT_EQ(v[0].color, (Color{1, 1, 1, 1}));
    EXPECT_LT(v[4].color.r, 1);
    EXPECT_EQ(v[4].color.a, 1);
    EXPECT_LT(v[8].color.a, 1);
}

TEST_F(UiGeometryTest, CornerRadiusIsInPixelsAndNeverMoreThanHalfTheShortSide) {
    Build([](Scene& s, SceneObject& c) {
        Widget(s, c, "round", {0.5f, 0.5f}, {0, 0}, {400, 200})
            .AddComponent<Image>()
            .corner_radius = 40;
        Widget(s, c, "pill", {0.5f, 0.2f}, {0, 0}, {400, 200}).AddComponent<Image>().corner_radius =
            1000;
    });
    Draw();
    ASSERT_EQ(geometry.quads(), 2);
    EXPECT_FLOAT_EQ(geometry.vertices()[0].radius, 20);  // half a pixel per canvas unit
    EXPECT_EQ(geometry.vertices()[0].half_size, (Vec2{100, 50}));
    EXPECT_FLOAT_EQ(geometry.vertices()[4].radius, 50);
}

TEST_F(UiGeometryTest, StraightTextSitsOnWholePixelsInsideItsRectangle) {
    Build([](Scene& s, SceneObject& c) {
        auto& label =
            Widget(s, c, "label", {0.5f, 0.5f}, {0.3f, 0.3f}, {600, 200}).AddComponent<TextLabel>();
        label.text = "Quién 谁";
        label.font_size = 60;
    });
    Draw();
    ASSERT_EQ(geometry.quads(), 6);
    for (const UiVertex& v : geometry.vertices()) {
        EXPECT_FLOAT_EQ(v.position.x, std::round(v.position.x));
        EXPECT_FLOAT_EQ(v.position.y, std::round(v.position.y));
        EXPECT_GE(v.position.x, 270 - 150);
        EXPECT_LE(v.position.x, 270 + 150);
        EXPECT_GE(v.position.y, 585 - 50);
        EXPECT_LE(v.position.y, 585 + 50);
    }
}

TEST_F(UiGeometryTest, AnUnchangedInterfaceKeepsItsPrintAndAChangeAltersIt) {
    TextLabel* label = nullptr;
    Build([&label](Scene& s, SceneObject& c) {
        label = &Widget(s, c, "label", {0.5f, 0.5f}, {0, 0}, {600, 200}).AddComponent<TextLabel>();
        label->text = "uno";
    });
    Draw();
    const auto first = geometry.fingerprint();
    Draw();
    EXPECT_EQ(geometry.fingerprint(), first);
    label->text = "dos";
    Draw();
    EXPECT_NE(geometry.fingerprint(), first);
}

}  // namespace
}  // namespace fd
