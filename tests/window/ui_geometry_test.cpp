/*
 * Lays out small canvas scenes, turns them into quads and checks the vertices and the runs they
 * are drawn in. Each test fills a scene through Build, calls Draw to lay it out, then reads the
 * geometry, so a later change to the scene shows only after another Draw. Four vertices in a row
 * make one quad, and a batch names its quads by first index and count. Expected sizes are in
 * pixels, half the canvas units given to the widgets.
 */
#include "platform/gl/ui_geometry.h"

#include <algorithm>
#include <functional>
#include <ostream>

#include "platform/ui/button.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/image.h"
#include "platform/ui/raw_image.h"
#include "platform/ui/text_label.h"
#include "support/ui_scene_fixture.h"

namespace fd {
namespace {

using testing::UiSceneFixture;

// The fonts, atlas and geometry serve every Draw of one test. The framework makes a new fixture
// per test, so a changed cull setting does not reach the next.
struct UiGeometryTest : UiSceneFixture {
    FontLibrary fonts;
    GlyphAtlas atlas;
    UiGeometry geometry;
    std::shared_ptr<Texture> picture = std::make_shared<Texture>();
    std::shared_ptr<Texture> other = std::make_shared<Texture>();

    void SetUp() override {
        const std::filesystem::path dir = FACEDOWN_FONT_DIR;
        // Text needs the fonts before the first Draw; a failure here ends SetUp and the framework
        // skips the test body.
        ASSERT_TRUE(fonts.LoadFiles(dir / "sans_regular.otf", 0, dir / "sans_bold.otf", 0));
        geometry.set_cull_hidden(false);  // the cases stack quads to look at each of them
    }
    SceneObject& Panel(Scene& s, SceneObject& parent, const std::string& name) {
        return Widget(s, parent, name, {0.5f, 0.5f}, {0, 0}, {400, 200});
    }
    void Draw() {
        // The layout is worked out from the scene on every call, so components altered since the
        // last Draw are taken in.
        geometry.Build(CanvasLayout::Build(scene(), engine.screen_size()), fonts, atlas);
    }
    std::vector<UiFill> Fills() const {
        std::vector<UiFill> fills;
        for (std::size_t i = 0; i < geometry.vertices().size(); i += 4)
            fills.push_back(static_cast<UiFill>(geometry.vertices()[i].fill));
        return fills;
    }
};

struct ExpectedRun {
    UiShade shade;
    int quads;
    const char* texture;  // "picture", "other", "atlas" or "" for none
};

std::vector<ExpectedRun> RunsOf(const UiGeometry& g, const std::shared_ptr<Texture>& picture) {
    std::vector<ExpectedRun> runs;
    for (const UiBatch& b : g.batches()) {
        const char* texture = b.glyph_atlas          ? "atlas"
                              : !b.textured          ? ""
                              : b.texture == picture ? "picture"
                                                     : "other";
        runs.push_back({b.shade, b.quads, texture});
    }
    return runs;
}

// The names are compared as text, since comparing the pointers would only compare where the
// literals are stored.
bool operator==(const ExpectedRun& a, const ExpectedRun& b) {
    return a.shade == b.shade && a.quads == b.quads && std::string(a.texture) == b.texture;
}

void PrintTo(const ExpectedRun& r, std::ostream* out) {
    *out << "{shade " << static_cast<int>(r.shade) << ", " << r.quads << " quads, \"" << r.texture
         << "\"}";
}

// Joining an earlier run draws a quad sooner, which is right only if nothing drawn in between
// overlaps it. Each case lists the exact runs in order, so a missed join and a wrong reordering
// both fail.
TEST_F(UiGeometryTest, QuadsShareARunWhileTheProgramAndPictureAllowAndNothingBetweenCovers) {
    using S = UiShade;
    const struct Case {
        const char* name;
        std::function<void(UiGeometryTest&, Scene&, SceneObject&)> fill;
        std::vector<ExpectedRun> runs;
    } cases[] = {
        {"overlapping: a large plain quad takes no texture fetch, pictures share until one changes",
         [](UiGeometryTest& t, Scene& s, SceneObject& c) {
             // All seven panels lie in the same place, so their order must hold. The pictures a
             // and b are neighbours and share a run, but plain2 cannot go back past them to the
             // first plain run, nor c past plain2 and the text. The letters of Hi are the two
             // atlas quads.
             t.Panel(s, c, "plain").AddComponent<Image>();
             t.Panel(s, c, "a").AddComponent<Image>().sprite = t.picture;
             t.Panel(s, c, "b").AddComponent<RawImage>().texture = t.picture;
             t.Panel(s, c, "plain2").AddComponent<Image>();
             t.Panel(s, c, "text").AddComponent<TextLabel>().text = "Hi";
             t.Panel(s, c, "c").AddComponent<Image>().sprite = t.picture;
             t.Panel(s, c, "d").AddComponent<Image>().sprite = t.other;
         },
         {{S::Flat, 1, ""},
          {S::Textured, 2, "picture"},
          {S::Flat, 1, ""},
          {S::Textured, 2, "atlas"},
          {S::Textured, 1, "picture"},
          {S::Textured, 1, "other"}}},
        {"a small plain quad between two pictures keeps to a plain run of its own",
         [](UiGeometryTest& t, Scene& s, SceneObject& c) {
             t.Panel(s, c, "a").AddComponent<Image>().sprite = t.picture;
             Widget(s, c, "dot", {0.5f, 0.5f}, {0, 0}, {40, 40}).AddComponent<Image>();
             t.Panel(s, c, "b").AddComponent<Image>().sprite = t.picture;
         },
         {{S::Textured, 1, "picture"}, {S::Flat, 1, ""}, {S::Textured, 1, "picture"}}},
        {"side by side: each card's picture and label join the first card's runs",
         [](UiGeometryTest& t, Scene& s, SceneObject& c) {
             // Cards 200 wide, 300 apart, leave gaps of 100, so the second picture can go back
             // past the first label. Six objects end as two runs of three.
             for (const float x : {-300.0f, 0.0f, 300.0f}) {
                 Widget(s, c, "card", {0.5f, 0.5f}, {x, 0}, {200, 200})
                     .AddComponent<Image>()
                     .sprite = t.picture;
                 Widget(s, c, "name", {0.5f, 0.5f}, {x, 0}, {200, 60})
                     .AddComponent<TextLabel>()
                     .text = "I";
             }
         },
         {{S::Textured, 3, "picture"}, {S::Textured, 3, "atlas"}}},
        {"a run spread to both sides stands in the way only where its quads are",
         [](UiGeometryTest& t, Scene& s, SceneObject& c) {
             const auto picture = [&](const char* name) {
                 Widget(s, c, name, {0.5f, 0.5f}, {0, 0}, {200, 200}).AddComponent<Image>().sprite =
                     t.picture;
             };
             // The pictures span -100 to 100 and the labels' rectangles begin 200 from the centre.
             // One box round both labels would cross the middle, but neither label does, so the
             // last picture still joins the first.
             picture("under");
             for (const float x : {-300.0f, 300.0f}) {
                 Widget(s, c, "side", {0.5f, 0.5f}, {x, 0}, {200, 60})
                     .AddComponent<TextLabel>()
                     .text = "I";
             }
             picture("over");
         },
         {{S::Textured, 2, "picture"}, {S::Textured, 2, "atlas"}}},
        {"cards in a row, each a frame, a strip over its corners, a picture of its own and a "
         "name: every card's frame, strip and name join the first card's runs",
         [](UiGeometryTest&, Scene& s, SceneObject& c) {
             // Frames 240 wide, 260 apart, stay 20 clear of each other, so overlaps occur only
             // within a card. Eight rounded shapes of 8 corner, 4 rim and 5 middle pieces give the
             // 64 rounded, 32 rim and 40 middle quads listed below, the middles split as 32 and 8.
             for (const float x : {-390.0f, -130.0f, 130.0f, 390.0f}) {
                 SceneObject& card = Widget(s, c, "card", {0.5f, 0.5f}, {x, 0}, {240, 300});
                 card.AddComponent<Image>().corner_radius = 24;
                 SceneObject& strip = Widget(s, card, "strip", {0.5f, 0}, {0, 34}, {220, 56});
                 Image& strip_box = strip.AddComponent<Image>();
                 strip_box.corner_radius = 14;
                 strip_box.color = {0.9f, 0.9f, 0.8f, 1};
                 // A new texture for each card keeps the four pictures in four runs; RunsOf calls
                 // them "other" because none is the fixture's picture.
                 Widget(s, card, "pic", {0.5f, 1}, {0, -108}, {200, 200})
                     .AddComponent<Image>()
                     .sprite = std::make_shared<Texture>();
                 Widget(s, strip, "name", {0.5f, 0.5f}, {0, 0}, {200, 50})
                     .AddComponent<TextLabel>()
                     .text = "I";
             }
         },
         // Corners and rims (a blended plain run) of the frames, then of the strips, each in
         // one run. The strips' middles join the frames' middles until the run of the strips'
         // rims, remembered as a few merged areas, seems to lie over them (from the third
         // card on); the rest take a plain run of their own after the second name.
         {{S::Rounded, 32, ""},
          {S::Flat, 16, ""},
          {S::Flat, 32, ""},
          {S::Rounded, 32, ""},
          {S::Flat, 16, ""},
          {S::Textured, 2, "atlas"},
          {S::Textured, 1, "other"},
          {S::Textured, 1, "other"},
          {S::Flat, 8, ""},
          {S::Textured, 2, "atlas"},
          {S::Textured, 1, "other"},
          {S::Textured, 1, "other"}}},
        {"a rounded rectangle: its corners rounded, its rims and middle plain",
         [](UiGeometryTest&, Scene& s, SceneObject& c) {
             // The shape is cut into 17 quads: 8 that need the corner maths, 4 fading rims and 5
             // for the middle. Rims and middle are both plain but make two runs, since only the
             // rims blend.
             Widget(s, c, "round", {0.5f, 0.5f}, {0, 0}, {400, 200})
                 .AddComponent<Image>()
                 .corner_radius = 40;
         },
         {{S::Rounded, 8, ""}, {S::Flat, 4, ""}, {S::Flat, 5, ""}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Build([this, &c](Scene& s, SceneObject& canvas) { c.fill(*this, s, canvas); });
        Draw();
        EXPECT_EQ(RunsOf(geometry, picture), c.runs);
    }
}

TEST_F(UiGeometryTest, OnlyRunsOfOpaquePlainQuadsAreDrawnWithoutBlending) {
    using S = UiShade;
    Build([this](Scene& s, SceneObject& c) {
        Panel(s, c, "opaque").AddComponent<Image>();
        Panel(s, c, "see-through").AddComponent<Image>().color = {1, 1, 1, 0.5f};
        Panel(s, c, "picture").AddComponent<Image>().sprite = picture;
        // This shape reaches 100 units past the panels on every side. Its rims therefore miss the
        // picture and can go back to the see-through quad's run, while its middle covers the
        // picture and has to be drawn after it.
        Image& round =
            Widget(s, c, "round", {0.5f, 0.5f}, {0, 0}, {600, 400}).AddComponent<Image>();
        round.corner_radius = 40;
    });
    Draw();
    std::vector<std::pair<S, bool>> runs;  // shade, blended
    for (const UiBatch& b : geometry.batches())
        runs.emplace_back(b.shade, b.blended);
    const std::vector<std::pair<S, bool>> expected = {{S::Flat, false},
                                                      {S::Flat, true},
                                                      {S::Textured, true},
                                                      {S::Rounded, true},
                                                      {S::Flat, false}};
    EXPECT_EQ(runs, expected) << "the rounded corners blend, the rims in the see-through quad's "
                                 "run; the opaque middle need not";
}

TEST_F(UiGeometryTest, APictureHidesWhatIsUnderItOnlyWhereItIsOpaqueAndNotTinted) {
    struct Case {
        const char* what;
        Texture::Band band;
        float alpha;
        int quads;
    };
    const Case cases[] = {
        {"an opaque picture hides the panel", {0, 0, 64, 64}, 1, 1},
        {"a tinted one shows it through", {0, 0, 64, 64}, 0.9f, 2},
        {"so does one with no opaque band", {}, 1, 2},
        // Opaque below its top quarter, filtering kept well clear of the soft rows.
        {"one with a soft top leaves that strip of the panel", {0, 16, 64, 64}, 1, 2},
    };
    // SetUp turned culling off. Panel and picture share one rectangle, so one quad means the panel
    // was dropped. The band is measured against the picture's size: starting at row 16 of 64 it
    // leaves the top quarter soft, and that strip of the panel makes the second quad.
    geometry.set_cull_hidden(true);
    picture->width = picture->height = 64;
    for (const Case& c : cases) {
        picture->opaque_band = c.band;
        Build([this, &c](Scene& s, SceneObject& canvas) {
            Panel(s, canvas, "panel").AddComponent<Image>();
            Image& image = Panel(s, canvas, "picture").AddComponent<Image>();
            image.sprite = picture;
            image.color.a = c.alpha;
        });
        Draw();
        EXPECT_EQ(geometry.quads(), c.quads) << c.what;
    }
}

TEST_F(UiGeometryTest, OpacityMultipliesGroupsFadesAndColours) {
    Build([this](Scene& s, SceneObject& c) {
        SceneObject& group = Panel(s, c, "group");
        group.AddComponent<CanvasGroup>().alpha = 0.5f;
        auto& image = Panel(s, group, "image").AddComponent<Image>();
        image.color = {1, 0, 0, 0.8f};
        image.fade_alpha = 0.5f;
        // A group at zero alpha must make its child yield no quad at all, so only the red image is
        // counted below.
        Panel(s, c, "gone").AddComponent<CanvasGroup>().alpha = 0;
        Panel(s, *s.FindPath("Canvas/gone"), "hidden_by_group").AddComponent<Image>();
    });
    Draw();
    ASSERT_EQ(geometry.quads(), 1);
    // Group 0.5 times colour 0.8 times fade 0.5 makes 0.2. Red stays 1: opacity goes into alpha
    // alone and is not multiplied into the colour.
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
    // The buttons lie on one another, and with culling off each keeps its quad in scene order, so
    // vertices 0, 4 and 8 begin the idle, pressed and refused ones.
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
    // The first vertex belongs to the round panel and the last to the pill. A radius of 1000 units
    // would be 500 pixels, but it is held to 50, half the 100-pixel short side.
    const auto& v = geometry.vertices();
    ASSERT_FALSE(v.empty());
    EXPECT_FLOAT_EQ(v.front().radius, 20);  // half a pixel per canvas unit
    EXPECT_EQ(v.front().half_size, (Vec2{100, 50}));
    EXPECT_FLOAT_EQ(v.back().radius, 50);
}

// The signed distance to a rounded rectangle, as the rounded program works it out.
float RoundedDistance(Vec2 p, Vec2 h, float r) {
    // With half size (100, 50) and radius 20, the side point (100, 0) gives q (20, -30) and
    // distance 0. The centre gives q (-80, -30) and -50, and the square corner (100, 50) about
    // 8.3, outside the arc.
    const Vec2 q = glm::abs(p) - h + r;
    return glm::length(glm::max(q, 0.0f)) + std::min(std::max(q.x, q.y), 0.0f) - r;
}

// The pieces of a rounded rectangle cover once every point the corner maths gives any coverage
// and none twice, and the pieces drawn without that maths are covered as it would cover them:
// wholly, or (the rims) by their colours' blend between their corners, which only a ramp across
// a straight side matches at the corners and the middle alike.
TEST_F(UiGeometryTest, ARoundedRectangleIsCutIntoPiecesThatTileItAndKeepTheMathsAtItsEdge) {
    // Sizes are in canvas units, so the 1 by 1 shape is half a pixel wide, with a radius far too
    // large for it. The radius of 1000 is cut down as well.
    const struct {
        Vec2 size;
        float radius;
        float angle;
    } cases[] = {{{400, 200}, 40, 0}, {{400, 200}, 1000, 0}, {{250, 250}, 125, 0},
                 {{26, 44}, 6, 47},   {{8, 8}, 1, 0},        {{1, 1}, 6, 0},
                 {{500, 140}, 70, 0}, {{300, 300}, 80, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.size.x << "x" << c.size.y << " r" << c.radius);
        Build([&c](Scene& s, SceneObject& canvas) {
            SceneObject& o = Widget(s, canvas, "round", {0.5f, 0.5f}, {0, 0}, c.size);
            o.transform().set_local_rotation(QuatFromEuler({0, 0, c.angle}));
            o.AddComponent<Image>().corner_radius = c.radius;
        });
        Draw();
        std::vector<std::pair<Vec2, Vec2>> boxes;
        float area = 0, maths_area = 0;
        Vec2 h{0, 0};
        float r = 0;
        for (const UiBatch& b : geometry.batches()) {
            for (int q = b.first_quad; q < b.first_quad + b.quads; ++q) {
                const UiVertex* p = &geometry.vertices()[static_cast<std::size_t>(q) * 4];
                // Local coordinates are pixels from the shape's centre along its own axes, so the
                // turned case needs no special care. The area sums rely on corner 0 being the low
                // one and corner 2 the high one.
                const Vec2 low = p[0].local, high = p[2].local;
                h = p[0].half_size;
                r = p[0].radius;
                boxes.emplace_back(low, high);
                area += (high.x - low.x) * (high.y - low.y);
                if (b.shade == UiShade::Rounded) {
                    maths_area += (high.x - low.x) * (high.y - low.y);
                    continue;
                }
                // Cover is 1 from half a pixel inside the edge, 0.5 on it and 0 from half a pixel
                // outside. The image is opaque, so a plain piece's vertex alpha must equal this
                // cover.
                const auto cover = [&p](Vec2 at) {
                    return std::clamp(0.5f - RoundedDistance(at, p[0].half_size, p[0].radius), 0.0f,
                                      1.0f);
                };
                float blend = 0;
                for (int k = 0; k < 4; ++k) {
                    EXPECT_NEAR(p[k].color.a, cover(p[k].local), 1e-4f);
                    blend += p[k].color.a / 4;
                }
                // The corners can all be right while the middle is wrong, as on a piece lying
                // across the arc, so their mean is held against the true cover there.
                EXPECT_NEAR(blend, cover((low + high) / 2.0f), 1e-4f);
            }
        }
        // Points off any piece's edge, over the rectangle and the soft rim beyond it.
        int uncovered = 0, twice = 0;
        for (float y = -h.y - 0.49f; y < h.y + 0.5f; y += 0.731f) {
            for (float x = -h.x - 0.49f; x < h.x + 0.5f; x += 0.617f) {
                // The comparisons are strict, so a sample on a shared edge would count as a gap;
                // the uneven steps keep samples off such edges. A bare point matters only at a
                // distance below 0.5, where cover is above 0, so the outside of the arc may stay
                // undrawn.
                int on = 0;
                for (const auto& [low, high] : boxes)
                    on += x > low.x && x < high.x && y > low.y && y < high.y;
                twice += on > 1;
                uncovered += on == 0 && RoundedDistance({x, y}, h, r) < 0.5f;
            }
        }
        EXPECT_EQ(uncovered, 0);
        EXPECT_EQ(twice, 0);
        // Half a pixel per canvas unit, and the soft rim half a pixel beyond each side.
        EXPECT_LE(area, (c.size.x / 2 + 1) * (c.size.y / 2 + 1) + 0.01f);
        // Here r is in pixels: a radius of 80 units gives 40 and the stricter bound, one of 40
        // units gives 20 and the looser. Shapes narrower than 250 units get neither.
        if (r >= 32) {
            EXPECT_LT(maths_area, 0.2f * area) << "a large corner's maths is a thin ring";
        } else if (c.size.x >= 250) {
            EXPECT_LT(maths_area, 0.55f * area) << "even a disc is mostly drawn without the maths";
        }
    }
}

TEST_F(UiGeometryTest, UprightQuadsAreExactlyUprightAndTheirEdgesMeetWithoutAHairBetween) {
    // Rounding in the transforms and in cutting puts corners a hair off; the rasteriser fills
    // only exact rectangles by its fast code, and edges a hair apart may leave a seam.
    const struct {
        const char* what;
        float scale;
        float angle;
        float radius;
    } cases[] = {{"a rounded panel scaled by an odd factor", 0.37f, 0, 24},
                 {"a plain panel turned a whole turn", 1, 360, 0},
                 {"a rounded panel turned a whole turn and scaled", 0.61f, 360, 30},
                 {"a rounded panel turned half", 1, 180, 18}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Build([&c](Scene& s, SceneObject& canvas) {
            SceneObject& holder =
                Widget(s, canvas, "holder", {0.5f, 0.5f}, {3.3f, -7.1f}, {10, 10});
            // A full turn is not exact in floats, as the sine comes out near 0 but not at it, so
            // the corners reach the geometry slightly off the axes.
            holder.transform().set_local_scale({c.scale, c.scale, 1});
            holder.transform().set_local_rotation(QuatFromEuler({0, 0, c.angle}));
            // Cards of many sizes at odd places, as a panel's layout puts them.
            for (int i = 0; i < 24; ++i) {
                const float k = static_cast<float>(i);
                Widget(s, holder, "card" + std::to_string(i), {0.5f, 0.5f},
                       {-400 + 37.1f * k, -500 + 41.3f * k}, {240 + 3.3f * k, 270 + 2.9f * k})
                    .AddComponent<Image>()
                    .corner_radius = c.radius;
            }
        });
        Draw();
        std::vector<float> xs, ys;
        const auto& v = geometry.vertices();
        for (std::size_t q = 0; q + 3 < v.size(); q += 4) {
            const UiVertex* p = &v[q];
            ASSERT_TRUE(Upright(p));
            // Corners run round the quad, so 0 and 3 share one side and 1 and 2 the other. The
            // comparison is exact because a tolerance would let a tiny slant through.
            EXPECT_EQ(p[0].position.x, p[3].position.x);
            EXPECT_EQ(p[1].position.x, p[2].position.x);
            EXPECT_EQ(p[0].position.y, p[1].position.y);
            EXPECT_EQ(p[2].position.y, p[3].position.y);
            xs.insert(xs.end(), {p[0].position.x, p[1].position.x});
            ys.insert(ys.end(), {p[0].position.y, p[2].position.y});
        }
        for (auto* edges : {&xs, &ys}) {
            // Sorting puts the closest values side by side, so checking neighbours is enough.
            // Edges of different cards are compared too: they must be equal or over a thousandth
            // of a pixel apart.
            std::sort(edges->begin(), edges->end());
            for (std::size_t i = 1; i < edges->size(); ++i) {
                const float gap = (*edges)[i] - (*edges)[i - 1];
                EXPECT_TRUE(gap == 0 || gap > 1e-3f) << (*edges)[i - 1] << " and " << (*edges)[i];
            }
        }
    }
}

TEST_F(UiGeometryTest, TheSoftRimIsDrawnWhereARoundedShapeTouchesEachSide) {
    // A disc meets every side at a single point, and the pill its two short sides. Rims laid only
    // along straight stretches would leave those points undrawn, while the card has straight
    // stretches everywhere.
    const struct {
        const char* name;
        Vec2 size;
        float radius;
    } cases[] = {
        {"a disc", {250, 250}, 125}, {"a pill", {400, 200}, 100}, {"a card", {400, 200}, 40}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Build([&c](Scene& s, SceneObject& canvas) {
            Widget(s, canvas, "round", {0.5f, 0.5f}, {0, 0}, c.size)
                .AddComponent<Image>()
                .corner_radius = c.radius;
        });
        Draw();
        const Vec2 h = geometry.vertices().front().half_size;
        // A quarter pixel outside the middle of each side the edge still gives a quarter cover.
        for (const Vec2 outside : {Vec2{h.x + 0.25f, 0}, Vec2{-h.x - 0.25f, 0},
                                   Vec2{0, h.y + 0.25f}, Vec2{0, -h.y - 0.25f}}) {
            bool drawn = false;
            for (std::size_t i = 0; i < geometry.vertices().size(); i += 4) {
                const Vec2 low = geometry.vertices()[i].local,
                           high = geometry.vertices()[i + 2].local;
                // The box includes its edges, since these samples lie on the shape's axes, where
                // two pieces may meet. Either corner may be the low one.
                drawn = drawn || (glm::all(glm::greaterThanEqual(outside, glm::min(low, high))) &&
                                  glm::all(glm::lessThanEqual(outside, glm::max(low, high))));
            }
            EXPECT_TRUE(drawn) << outside.x << ", " << outside.y;
        }
    }
}

TEST_F(UiGeometryTest, OnlyAnOpaquePlainUprightQuadOverTheWholeScreenCoversIt) {
    // The screen is 1080 by 2340 canvas units. The last case leaves 20 units, or 10 pixels, bare
    // at top and bottom.
    const struct {
        const char* name;
        Vec2 size;
        float alpha;
        float radius;
        float angle;
        bool picture;
        bool covers;
    } cases[] = {
        {"opaque and full-screen", {1080, 2340}, 1, 0, 0, false, true},
        {"larger than the screen", {1200, 2600}, 1, 0, 0, false, true},
        {"see-through", {1080, 2340}, 0.95f, 0, 0, false, false},
        {"rounded: its corners show what is under it", {1080, 2340}, 1, 30, 0, false, false},
        {"turned", {1200, 2600}, 1, 0, 3, false, false},
        {"a picture, which may be see-through", {1080, 2340}, 1, 0, 0, true, false},
        {"short of an edge", {1080, 2300}, 1, 0, 0, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Build([this, &c](Scene& s, SceneObject& canvas) {
            SceneObject& o = Widget(s, canvas, "panel", {0.5f, 0.5f}, {0, 0}, c.size);
            o.transform().set_local_rotation(QuatFromEuler({0, 0, c.angle}));
            auto& image = o.AddComponent<Image>();
            image.color.a = c.alpha;
            image.corner_radius = c.radius;
            if (c.picture)
                image.sprite = picture;
        });
        Draw();
        EXPECT_EQ(geometry.CoversScreen(engine.screen_size()), c.covers);
    }
}

TEST_F(UiGeometryTest, StraightTextSitsOnWholePixelsInsideItsRectangle) {
    Build([](Scene& s, SceneObject& c) {
        // The offset of 0.3 units puts the label off the pixel grid, so whole positions must come
        // from snapping. The space draws no quad, leaving six for seven characters.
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
        // The screen is 540 by 1170 pixels, centred on (270, 585), and the label of 600 by 200
        // units takes 300 by 100 of them.
        EXPECT_GE(v.position.x, 270 - 150);
        EXPECT_LE(v.position.x, 270 + 150);
        EXPECT_GE(v.position.y, 585 - 50);
        EXPECT_LE(v.position.y, 585 + 50);
    }
}

TEST_F(UiGeometryTest, AnUnchangedInterfaceKeepsItsPrintAndAChangeAltersIt) {
    // Points into the scene that Build fills and is used after Build returns, so no second Build
    // may come before its last use.
    TextLabel* label = nullptr;
    Build([&label](Scene& s, SceneObject& c) {
        label = &Widget(s, c, "label", {0.5f, 0.5f}, {0, 0}, {600, 200}).AddComponent<TextLabel>();
        label->text = "uno";
    });
    Draw();
    const auto first = geometry.fingerprint();
    Draw();
    EXPECT_EQ(geometry.fingerprint(), first);
    // Three letters again, so a print taken from the number of quads alone would miss the change.
    label->text = "dos";
    Draw();
    EXPECT_NE(geometry.fingerprint(), first);
}

}  // namespace
}  // namespace fd
