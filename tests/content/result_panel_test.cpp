// What the result panel shows stands clear of its title.
#include <gtest/gtest.h>

#include "match_screen/room1_fixture.h"
#include "platform/ui/canvas_layout.h"

namespace fd {
namespace {

// An upright rectangle in screen coordinates; low is never above high on either axis.
struct Box {
    Vec2 low, high;
};

// Starts from one corner and widens the box by the other three, so it encloses the node whichever
// corner ends up lowest on the screen.
Box ScreenBox(const UiNode& node) {
    Box box{CanvasLayout::ToScreen(node, {0, 0}), CanvasLayout::ToScreen(node, {0, 0})};
    for (Vec2 corner : {Vec2{node.size.x, 0}, node.size, Vec2{0, node.size.y}}) {
        box.low = glm::min(box.low, CanvasLayout::ToScreen(node, corner));
        box.high = glm::max(box.high, CanvasLayout::ToScreen(node, corner));
    }
    return box;
}

// The comparisons are strict, so boxes that only touch do not overlap: 0 to 10 and 10 to 20 stand
// clear.
bool Overlap(const Box& a, const Box& b) {
    return a.low.x < b.high.x && b.low.x < a.high.x && a.low.y < b.high.y && b.low.y < a.high.y;
}

using ResultPanelTest = testing::Room1Fixture;

TEST_F(ResultPanelTest, NoConfettiFallsAcrossTheTitle) {
    LoadMatch(0);
    SceneObject* panel = engine.active_scene()->FindPath("Canvas/panelGameResult");
    panel->SetActive(true);
    panel->FindChild("title")->GetComponent<TextLabel>()->text = "VICTORIA!";
    // Built only after the panel is switched on and its title filled in. title points into this
    // list, so the list must stay unchanged.
    const auto nodes = CanvasLayout::Build(*engine.active_scene(), engine.screen_size());
    const UiNode* title = nullptr;
    for (const UiNode& n : nodes)
        title = n.object == panel->FindChild("title") ? &n : title;
    ASSERT_TRUE(title);
    int scraps = 0;
    for (const UiNode& n : nodes) {
        if (n.object->parent() != panel->FindChild("confetti"))
            continue;
        ++scraps;
        EXPECT_FALSE(Overlap(ScreenBox(n), ScreenBox(*title))) << n.object->name();
    }
    // Without any scraps the loop above would pass having compared nothing.
    EXPECT_GT(scraps, 0);
}

}  // namespace
}  // namespace fd
