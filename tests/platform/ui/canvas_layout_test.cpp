/*
 * Builds small canvases in a scene, lays them out with CanvasLayout::Build and checks the
 * resulting nodes against positions worked out by hand. The tests share one path: Build fills the
 * scene, Layout turns it into a flat list of UiNode, Node picks one by name, and ToScreen,
 * PixelsPerUnit or Contains answers in screen pixels. Expected numbers mostly rest on a 540x1170
 * screen, where 540 / 1080 gives 0.5 pixels per canvas unit and y grows upwards from the bottom
 * edge. Tests that need other proportions set the screen size before calling Layout.
 */
#include "platform/ui/canvas_layout.h"

#include "platform/ui/canvas_group.h"
#include "platform/ui/fit_in_parent.h"
#include "platform/ui/landscape_rect.h"
#include "support/ui_scene_fixture.h"

namespace fd {
namespace {

using testing::UiSceneFixture;

struct CanvasLayoutTest : UiSceneFixture {
    // Returns the first match as a pointer into the caller's vector, so that vector must stay
    // alive and unchanged while the node is used; this is why the tests keep the layout in a
    // local.
    const UiNode* Node(const std::vector<UiNode>& nodes, const std::string& name) {
        for (const UiNode& n : nodes) {
            if (n.object->name() == name)
                return &n;
        }
        ADD_FAILURE() << "no node " << name;
        return nullptr;
    }
    // Reads the screen size at the moment of the call, so a size set after Build still counts at
    // the next Layout.
    std::vector<UiNode> Layout() { return CanvasLayout::Build(scene(), engine.screen_size()); }
};

// A thousandth of a pixel absorbs float rounding and still catches a real shift.
void ExpectNear(Vec2 actual, Vec2 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3f);
    EXPECT_NEAR(actual.y, expected.y, 1e-3f);
}

TEST_F(CanvasLayoutTest, AnchorsPivotAndOffsetPlaceARectangle) {
    Build([](Scene& s, SceneObject& c) {
        // With anchor and pivot both at the bottom left, the offset {100, 200} is halved to {50,
        // 100}, and adding the size gives {400, 300} units, which is {200, 150} pixels.
        Widget(s, c, "corner", {0, 0}, {100, 200}, {300, 100}, {0, 0});
        SceneObject& inset = s.CreateObject("inset", &c);
        auto& rect = inset.AddComponent<RectTransform>();
        rect.Stretch();
        // A stretched rectangle takes its parent's size plus this delta, so -100 leaves 50 units,
        // or 25 pixels, free on each side: from {25, 25} to {515, 1145}.
        rect.size_delta = {-100, -100};
        // Top right corner of the inset panel, pivot on its own top right.
        Widget(s, inset, "badge", {1, 1}, {0, 0}, {100, 50}, {1, 1});
    });
    const auto nodes = Layout();
    const UiNode* corner = Node(nodes, "corner");
    ExpectNear(CanvasLayout::ToScreen(*corner, {0, 0}), {50, 100});
    ExpectNear(CanvasLayout::ToScreen(*corner, corner->size), {200, 150});
    const UiNode* inset = Node(nodes, "inset");
    ExpectNear(CanvasLayout::ToScreen(*inset, {0, 0}), {25, 25});
    ExpectNear(CanvasLayout::ToScreen(*inset, inset->size), {515, 1145});
    const UiNode* badge = Node(nodes, "badge");
    ExpectNear(CanvasLayout::ToScreen(*badge, badge->size), {515, 1145});
    // The badge shares the inset's top right corner and measures 50x25 pixels, so its low corner
    // is 515 - 50 = 465 and 1145 - 25 = 1120.
    ExpectNear(CanvasLayout::ToScreen(*badge, {0, 0}), {465, 1120});
}

// The shorter sides match, so a widget keeps its size in pixels whatever the proportions and
// the edges it is anchored to carry it along.
TEST_F(CanvasLayoutTest, TheCanvasScalesByTheShorterSideAndFillsTheScreen) {
    struct Case {
        Vec2 screen;
        float pixels_per_unit;
        Vec2 top_right;  // where the top-right-anchored widget's corner lands
    };
    const Case cases[] = {
        {{540, 1170}, 0.5f, {540, 1170}},
        {{540, 960}, 0.5f, {540, 960}},  // a shorter phone: the corner follows the top
        {{1536, 2048}, 1536 / 1080.0f, {1536, 2048}},
        {{1920, 1080}, 1, {1920, 1080}},  // landscape: the height is the shorter side
    };
    // The scene is rebuilt for each screen, so nothing laid out for one size carries over to the
    // next case.
    for (const Case& c : cases) {
        engine.set_screen_size(c.screen);
        Build([](Scene& s, SceneObject& canvas) {
            Widget(s, canvas, "corner", {1, 1}, {0, 0}, {100, 100}, {1, 1});
        });
        const auto nodes = Layout();
        const UiNode* corner = Node(nodes, "corner");
        ExpectNear(CanvasLayout::ToScreen(*corner, corner->size), c.top_right);
        EXPECT_FLOAT_EQ(CanvasLayout::PixelsPerUnit(*corner), c.pixels_per_unit) << c.screen.x;
        // The first node is the canvas itself: its scale must match its child's and its far corner
        // must reach the screen's, whatever the proportions.
        EXPECT_FLOAT_EQ(CanvasLayout::PixelsPerUnit(nodes.front()), c.pixels_per_unit);
        ExpectNear(CanvasLayout::ToScreen(nodes.front(), nodes.front().size), c.screen);
    }
}

TEST_F(CanvasLayoutTest, AWidgetThatMustFitShrinksEvenlyAboutItsPivotAndNeverGrows) {
    engine.set_screen_size({1080, 1080});  // 1080 units square, one pixel each
    Build([](Scene& s, SceneObject& c) {
        // Margins of 40 leave 1000 of the 1080 units, so a height of 2000 is scaled by 0.5. The
        // width shrinks with it to 250, giving 540 - 125 = 415 to 665 across and 40 to 1040
        // upwards.
        Widget(s, c, "tall", {0.5f, 0.5f}, {0, 0}, {500, 2000}).AddComponent<FitInParent>().margin =
            40;
        Widget(s, c, "small", {0.5f, 0.5f}, {0, 0}, {200, 200}).AddComponent<FitInParent>();
    });
    const auto nodes = Layout();
    const UiNode* tall = Node(nodes, "tall");
    EXPECT_FLOAT_EQ(CanvasLayout::PixelsPerUnit(*tall), 1000 / 2000.0f);
    ExpectNear(CanvasLayout::ToScreen(*tall, {0, 0}), {415, 40});
    ExpectNear(CanvasLayout::ToScreen(*tall, tall->size), {665, 1040});
    // The hit test must follow the shrunken rectangle, whose top is at 1040: 1035 is inside and
    // 1045 is outside.
    EXPECT_TRUE(CanvasLayout::Contains(*tall, {540, 1035}));
    EXPECT_FALSE(CanvasLayout::Contains(*tall, {540, 1045}));
    // It already fits, so its scale stays at 1 instead of growing to fill the room.
    EXPECT_FLOAT_EQ(CanvasLayout::PixelsPerUnit(*Node(nodes, "small")), 1);
}

TEST_F(CanvasLayoutTest, AWideScreenTakesTheLandscapePlaceAndATallOneTheUprightPlace) {
    const auto build = [](Scene& s, SceneObject& c) {
        SceneObject& bar = Widget(s, c, "bar", {0.5f, 0}, {0, 100}, {1000, 200});
        auto& side = bar.AddComponent<LandscapeRect>();
        // The landscape values stand in for the rectangle's own: the middle of the right edge,
        // local point {200, 400}, lands at {2160, 540}.
        side.anchor_min = side.anchor_max = {1, 0.5f};
        side.pivot = {1, 0.5f};
        side.size_delta = {200, 800};
        Widget(s, c, "plain", {0, 0}, {0, 0}, {10, 10}, {0, 0});
    };
    engine.set_screen_size({2160, 1080});
    Build(build);
    auto nodes = Layout();
    ExpectNear(Node(nodes, "bar")->size, {200, 800});
    ExpectNear(CanvasLayout::ToScreen(*Node(nodes, "bar"), {200, 400}), {2160, 540});
    ExpectNear(CanvasLayout::ToScreen(*Node(nodes, "plain"), {0, 0}), {0, 0});
    engine.set_screen_size({1080, 2160});
    // The same scene is laid out again without a rebuild, so the choice between the two places
    // must be made at layout time and must leave the upright values intact.
    nodes = Layout();
    ExpectNear(Node(nodes, "bar")->size, {1000, 200});
    ExpectNear(CanvasLayout::ToScreen(*Node(nodes, "bar"), {500, 100}), {540, 100});
}

TEST_F(CanvasLayoutTest, TransformSpinAndScaleTurnTheRectangleAboutItsPivot) {
    Build([](Scene& s, SceneObject& c) {
        // At 200x50 pixels, a quarter turn makes it 50 wide and 200 tall. A point 90 above the
        // centre is then inside and one 90 to the right is outside, the reverse of the unturned
        // case.
        Widget(s, c, "spun", {0.5f, 0.5f}, {0, 0}, {400, 100})
            .transform()
            .set_local_rotation(QuatFromEuler({0, 0, 90}));
        Widget(s, c, "grown", {0.5f, 0.2f}, {0, 0}, {100, 100})
            .transform()
            .set_local_scale({2, 2, 1});
    });
    const auto nodes = Layout();
    const UiNode* spun = Node(nodes, "spun");
    const Vec2 centre{270, 585};
    EXPECT_TRUE(CanvasLayout::Contains(*spun, centre + Vec2{0, 90}));
    EXPECT_FALSE(CanvasLayout::Contains(*spun, centre + Vec2{90, 0}));
    EXPECT_FALSE(CanvasLayout::AxisAligned(*spun));
    const UiNode* grown = Node(nodes, "grown");
    // Doubling the scale makes the half width 50 pixels instead of 25, so a point 45 away is
    // inside. Pixels per unit doubles as well, from 0.5 to 1.
    EXPECT_TRUE(CanvasLayout::Contains(*grown, {270 + 45, 234}));
    EXPECT_FLOAT_EQ(CanvasLayout::PixelsPerUnit(*grown), 1.0f);
}

TEST_F(CanvasLayoutTest, GroupsMultiplyOpacityAndPassOnRefusedTaps) {
    Build([](Scene& s, SceneObject& c) {
        SceneObject& panel = Widget(s, c, "panel", {0.5f, 0.5f}, {0, 0}, {500, 500});
        auto& outer = panel.AddComponent<CanvasGroup>();
        outer.alpha = 0.5f;
        outer.interactable = false;
        SceneObject& inner = s.CreateObject("inner", &panel);
        // The inner group sets just its alpha, so the refusal checked below must come from the
        // outer group, and the opacity is 0.5 * 0.5 = 0.25.
        inner.AddComponent<CanvasGroup>().alpha = 0.5f;
    });
    const auto nodes = Layout();
    const UiNode* inner = Node(nodes, "inner");
    EXPECT_FLOAT_EQ(inner->opacity, 0.25f);
    EXPECT_FALSE(inner->interactable);
    ExpectNear(inner->size, {500, 500});  // no rectangle transform: it fills its parent
}

TEST_F(CanvasLayoutTest, HiddenBranchesAreLeftOutAndOrderFollowsCanvasesThenHierarchy) {
    Build([](Scene& s, SceneObject& c) {
        // This canvas exists before BackCanvas but has the higher sort order, so the expected list
        // shows that the sort order wins over creation order.
        c.GetComponent<Canvas>()->sort_order = 2;
        SceneObject& hidden = Widget(s, c, "hidden", {0.5f, 0.5f}, {0, 0}, {10, 10});
        Widget(s, hidden, "under_hidden", {0.5f, 0.5f}, {0, 0}, {10, 10});
        // The child is not switched off itself; it must vanish because its parent is inactive.
        hidden.SetActive(false);
        SceneObject& a = Widget(s, c, "a", {0.5f, 0.5f}, {0, 0}, {10, 10});
        Widget(s, a, "a_child", {0.5f, 0.5f}, {0, 0}, {10, 10});
        Widget(s, c, "b", {0.5f, 0.5f}, {0, 0}, {10, 10});
        SceneObject& back = s.CreateObject("BackCanvas");
        back.AddComponent<Canvas>().sort_order = 1;
        Widget(s, back, "back_widget", {0.5f, 0.5f}, {0, 0}, {10, 10});
    });
    std::vector<std::string> order;
    for (const UiNode& n : Layout())
        order.push_back(n.object->name());
    // Within a canvas a parent comes before its children, and a whole branch (a, a_child) comes
    // before the next sibling (b).
    EXPECT_EQ(order, (std::vector<std::string>{"BackCanvas", "back_widget", "Canvas", "a",
                                               "a_child", "b"}));
}

}  // namespace
}  // namespace fd
