/*
 * Flattens the canvases of a scene into one list of screen-placed nodes in drawing order. Build
 * picks the active outermost canvases and sorts them; VisitCanvas and Visit then walk each tree
 * depth first, handing children a Parent frame that carries the accumulated matrix, opacity and
 * tap permission. In the matrix products the rightmost factor acts on a point first. The queries
 * at the end need only a finished node, not the scene.
 */
#include "platform/ui/canvas_layout.h"

#include <algorithm>
#include <cmath>

#include "platform/scene.h"
#include "platform/ui/canvas.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/fit_in_parent.h"
#include "platform/ui/fitted_content.h"
#include "platform/ui/landscape_rect.h"
#include "platform/ui/rect_transform.h"

namespace fd {
namespace {

glm::mat3 Translation(Vec2 t) {
    glm::mat3 m(1);
    m[2] = glm::vec3(t, 1);
    return m;
}

// The object's own rotation and scale, seen straight on: spins about z turn the rectangle,
// turns about x or y squash it as they would in perspective-free view.
glm::mat3 RotationScale(const Transform& t) {
    // Only the x and y parts of the first two columns survive: a turn of 60 degrees about y leaves
    // cos 60 = 0.5 in the first column, so the widget is drawn at half its width.
    const glm::mat3 rs =
        glm::mat3_cast(t.local_rotation()) * glm::mat3(glm::scale(glm::mat4(1), t.local_scale()));
    glm::mat3 m(1);
    m[0] = glm::vec3(rs[0].x, rs[0].y, 0);
    m[1] = glm::vec3(rs[1].x, rs[1].y, 0);
    return m;
}

glm::mat3 Scaling(float s) {
    glm::mat3 m(1);
    m[0].x = s;
    m[1].y = s;
    return m;
}

// The frame handed down to children. Opacity and interactable already include the groups above, so
// a child only has to combine its own.
struct Parent {
    glm::mat3 to_screen;
    Vec2 size;
    float opacity;
    bool interactable;
    bool landscape;
};

// An object without a rectangle transform fills its parent.
struct Placement {
    Vec2 anchor_min{0, 0};
    Vec2 anchor_max{1, 1};
    Vec2 pivot{0.5f, 0.5f};
    Vec2 anchored_position{0, 0};
    Vec2 size_delta{0, 0};
};

Placement PlacementOf(const SceneObject& object, bool landscape) {
    // A widget without a landscape rectangle keeps its upright one even on a landscape screen.
    if (const auto* lr = landscape ? object.GetComponent<LandscapeRect>() : nullptr)
        return {lr->anchor_min, lr->anchor_max, lr->pivot, lr->anchored_position, lr->size_delta};
    const RectTransform* rt = object.GetComponent<RectTransform>();
    if (!rt)
        return {};
    return {rt->anchor_min, rt->anchor_max, rt->pivot, rt->anchored_position, rt->size_delta};
}

// How much a widget that must fit inside its parent shrinks; 1 for every other widget.
float FitScale(const SceneObject& object, Vec2 size, Vec2 parent_size) {
    const auto* fit = object.GetComponent<FitInParent>();
    // An empty or negative size would divide by zero or give a negative scale below.
    if (!fit || size.x <= 0 || size.y <= 0)
        return 1;
    // The floor of 1 keeps the scale positive when the margins eat up the parent. A parent of 1000
    // by 600 with margin 30 leaves 940 by 540, so a widget of 800 by 900 gets min(1, 1.175, 0.6) =
    // 0.6.
    const Vec2 room = glm::max(parent_size - 2 * fit->margin, Vec2{1, 1});
    return std::min({1.0f, room.x / size.x, room.y / size.y});
}

// The frame the children of a node are laid out in: the node's rectangle, or the box its
// fitted content asks for.
Parent ChildFrame(const SceneObject& object, const UiNode& node, bool landscape) {
    const Parent own{node.to_screen, node.size, node.opacity, node.interactable, landscape};
    const auto* content = object.GetComponent<FittedContent>();
    if (!content)
        return own;
    // Box and room are both held to at least 1 unit, so the divisions below stay finite and the
    // scale positive.
    const Vec2 box = glm::max(landscape ? content->landscape_size : content->size, Vec2{1, 1});
    const glm::vec4 insets = landscape ? content->landscape_insets : content->insets;
    const Vec2 low{insets.x, insets.y};
    const Vec2 room = glm::max(node.size - low - Vec2{insets.z, insets.w}, Vec2{1, 1});
    const float scale = std::min({1.0f, room.x / box.x, room.y / box.y});
    // Half the leftover room goes on each side. A box of 1000 by 2000 in a room of 1000 by 1000 is
    // scaled by 0.5 and starts at x = 250, y = 0 from the lower left inset.
    const Vec2 corner = low + (room - box * scale) * 0.5f;
    // Children get the unscaled box as their parent size, so their anchors refer to the box while
    // the matrix does the shrinking.
    return {node.to_screen * Translation(corner) * Scaling(scale), box, node.opacity,
            node.interactable, landscape};
}

void Visit(SceneObject& object, const Parent& parent, std::vector<UiNode>& out) {
    // Returning here leaves out the whole subtree, so a shown child of a hidden object gets no
    // node.
    if (!object.active_self() || object.destroyed())
        return;
    const Placement p = PlacementOf(object, parent.landscape);
    const Vec2 low = p.anchor_min * parent.size;
    const Vec2 high = p.anchor_max * parent.size;
    // With equal anchors the size is size_delta itself; with anchors 0 and 1 on a parent 1000
    // wide, a size_delta of -40 gives 960.
    const Vec2 size = high - low + p.size_delta;
    // Effects move, spin and scale widgets through their transform, on top of the layout.
    const Vec3& moved = object.transform().local_position();
    const Vec2 pivot = low + (high - low) * p.pivot + p.anchored_position + Vec2(moved);
    UiNode node;
    node.object = &object;
    node.size = size;
    // From right to left: bring the pivot to the origin, turn and scale, shrink to fit, move the
    // pivot to its place in the parent, then apply the parent's matrix. Turning and shrinking
    // therefore leave the pivot point where it is.
    node.to_screen = parent.to_screen * Translation(pivot) *
                     Scaling(FitScale(object, size, parent.size)) *
                     RotationScale(object.transform()) * Translation(-p.pivot * size);
    node.opacity = parent.opacity;
    node.interactable = parent.interactable;
    if (const auto* group = object.GetComponent<CanvasGroup>()) {
        node.opacity *= std::clamp(group->alpha, 0.0f, 1.0f);
        // Once a group refuses taps, no group further down can allow them again.
        node.interactable = node.interactable && group->interactable;
    }
    // Added before its children, so that they draw over it; hit tests read the list backwards and
    // rely on this order.
    out.push_back(node);
    const Parent next = ChildFrame(object, node, parent.landscape);
    for (SceneObject* child : object.children())
        Visit(*child, next, out);
}

// A nested canvas is already reached as a child in the outer canvas's walk; starting from it as
// well would list its objects twice.
bool UnderAnotherCanvas(const SceneObject& object) {
    for (const SceneObject* o = object.parent(); o; o = o->parent()) {
        if (o->GetComponent<Canvas>())
            return true;
    }
    return false;
}

void VisitCanvas(const Canvas& canvas, Vec2 screen, std::vector<UiNode>& out) {
    const Vec2 size = CanvasLayout::CanvasSize(canvas, screen);
    UiNode root;
    root.object = &canvas.object();
    // CanvasSize divides both sides by one scale, so the ratio of the widths serves for both axes.
    root.to_screen = Scaling(screen.x / size.x);
    root.size = size;
    out.push_back(root);
    const Parent parent{root.to_screen, size, 1, true, CanvasLayout::IsLandscape(screen)};
    for (SceneObject* child : canvas.object().children())
        Visit(*child, parent, out);
}

}  // namespace

std::vector<UiNode> CanvasLayout::Build(const Scene& scene, Vec2 screen_size) {
    std::vector<const Canvas*> canvases;
    for (const Canvas* c : scene.FindComponents<Canvas>()) {
        if (c->active() && !UnderAnotherCanvas(c->object()))
            canvases.push_back(c);
    }
    // The stable sort keeps canvases of equal sort order in the order the scene returned them.
    std::stable_sort(canvases.begin(), canvases.end(), [](const Canvas* a, const Canvas* b) {
        return a->sort_order < b->sort_order;
    });
    std::vector<UiNode> nodes;
    for (const Canvas* c : canvases)
        VisitCanvas(*c, screen_size, nodes);
    return nodes;
}

Vec2 CanvasLayout::CanvasSize(const Canvas& canvas, Vec2 screen_size) {
    const Vec2 reference = glm::max(canvas.reference_size, Vec2{1, 1});
    const Vec2 screen = glm::max(screen_size, Vec2{1, 1});
    // Widgets keep their size across proportions: only the shorter sides are matched. A nearly
    // square landscape screen is also given the width the side columns need beside the table,
    // so there the widgets shrink rather than cover the boards.
    float scale = std::min(screen.x, screen.y) / std::min(reference.x, reference.y);
    // With a reference of 1080 by 2340, a screen of 1200 by 1000 would scale by 1000 / 1080 =
    // 0.93, but 1200 / 1920 = 0.625 is smaller, so the canvas becomes 1920 by 1600 units.
    if (IsLandscape(screen))
        scale = std::min(scale, screen.x / CanvasLayout::kLandscapeWidth);
    return screen / scale;
}

// A square screen counts as upright.
bool CanvasLayout::IsLandscape(Vec2 screen_size) {
    return screen_size.x > screen_size.y;
}

Vec2 CanvasLayout::ToScreen(const UiNode& node, Vec2 local) {
    return Vec2(node.to_screen * glm::vec3(local, 1));
}

bool CanvasLayout::Contains(const UiNode& node, Vec2 screen_point) {
    const glm::mat2 linear(Vec2(node.to_screen[0]), Vec2(node.to_screen[1]));
    // A widget scaled to nothing or turned edge-on has no inverse matrix and covers no area to
    // hit.
    if (std::abs(glm::determinant(linear)) < 1e-9f)
        return false;
    const Vec2 local = glm::inverse(linear) * (screen_point - Vec2(node.to_screen[2]));
    return local.x >= 0 && local.y >= 0 && local.x <= node.size.x && local.y <= node.size.y;
}

float CanvasLayout::PixelsPerUnit(const UiNode& node) {
    const glm::mat2 linear(Vec2(node.to_screen[0]), Vec2(node.to_screen[1]));
    // The determinant is the factor by which area grows, so its root is a mean scale: stretching
    // by 4 and 1 gives 2.
    return std::sqrt(std::abs(glm::determinant(linear)));
}

bool CanvasLayout::AxisAligned(const UiNode& node) {
    // The signs matter because a half turn also leaves the off-diagonal terms at zero, but makes
    // both diagonal terms negative.
    return std::abs(node.to_screen[0].y) < 1e-6f && std::abs(node.to_screen[1].x) < 1e-6f &&
           node.to_screen[0].x > 0 && node.to_screen[1].y > 0;
}

}  // namespace fd
