/*
 * Finds layout faults in a scene's interface: widgets outside the screen, clashing widgets and
 * buttons too small to touch. CheckLayout has CanvasLayout flatten the scene into nodes in drawing
 * order; Checker's constructor reduces these to the widgets a player can see, and Run tests each
 * one alone and then compares groups of them, level by level down the hierarchy. Boxes are in
 * screen pixels. The faults are collected as text, which Report joins into one message.
 */
#include "support/layout_checks.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <sstream>

#include "platform/scene.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas_layout.h"
#include "platform/ui/image.h"
#include "platform/ui/raw_image.h"
#include "platform/ui/text_label.h"

namespace fd::testing {
namespace {

// Below this opacity a widget is not seen.
constexpr float kFaint = 0.02f;

struct Box {
    Vec2 low{0, 0};
    Vec2 high{0, 0};
    Vec2 size() const { return high - low; }
};

// Takes all four corners because a turned rectangle's extremes need not be its low and high
// corners. The box starts inside out, so the first corner sets both ends.
Box BoundsOf(const UiNode& node) {
    Box box{{1e9f, 1e9f}, {-1e9f, -1e9f}};
    for (Vec2 corner : {Vec2{0, 0}, Vec2{node.size.x, 0}, Vec2{0, node.size.y}, node.size}) {
        const Vec2 p = CanvasLayout::ToScreen(node, corner);
        box.low = glm::min(box.low, p);
        box.high = glm::max(box.high, p);
    }
    return box;
}

// Boxes must overlap by more than the tolerance on both axes. With a tolerance of 2, spans 0 to
// 100 and 99 to 200 share one pixel and do not count.
bool Overlap(const Box& a, const Box& b, float tolerance) {
    return a.low.x + tolerance < b.high.x && b.low.x + tolerance < a.high.x &&
           a.low.y + tolerance < b.high.y && b.low.y + tolerance < a.high.y;
}

// Roughly where a label's text lies in its rectangle: a label is often wider than its words.
// Han characters are about one em wide, others about half an em.
Box TextBounds(const TextLabel& label, const UiNode& node, const Box& rect) {
    float em = 0;
    for (std::size_t i = 0; i < label.text.size(); ++i) {
        const auto byte = static_cast<unsigned char>(label.text[i]);
        // Skips UTF-8 continuation bytes so that each character is counted once, at its lead byte.
        // Lead bytes from 0xE0 start sequences of three or four bytes, which count as a full em.
        if ((byte & 0xC0) != 0x80)
            em += byte >= 0xE0 ? 1.0f : 0.55f;
    }
    const float scale = CanvasLayout::PixelsPerUnit(node);
    const float line = label.font_size * scale;
    const float width = std::min(em * line, rect.size().x);
    // Estimates wrapping. Twenty Latin letters are 11 em; at 20 pixels per em that is 220 pixels,
    // so a 100 pixel wide rectangle needs 3 lines and a height of 3 * 20 * 1.2 = 72. The lower
    // bound of 1 avoids dividing by zero for an empty rectangle.
    const float lines = std::ceil(em * line / std::max(rect.size().x, 1.0f));
    const float height = std::min(lines * line * 1.2f, rect.size().y);
    const float mid_y = (rect.low.y + rect.high.y) / 2;
    float left = (rect.low.x + rect.high.x - width) / 2;
    if (label.align == TextAlign::Left)
        left = rect.low.x;
    else if (label.align == TextAlign::Right)
        left = rect.high.x - width;
    return {{left, mid_y - height / 2}, {left + width, mid_y + height / 2}};
}

// Whether a widget is one the player reads or touches: a button, a picture or a text. Plain
// boxes are the backings these sit on and may lie under them.
bool IsForeground(const SceneObject& o) {
    if (o.GetComponent<Button>() || o.GetComponent<RawImage>() || o.GetComponent<TextLabel>())
        return true;
    const auto* image = o.GetComponent<Image>();
    return image && image->sprite;
}

// Decides what can hide other widgets. A sprite may have see-through parts and rounded corners
// leave gaps, so neither counts; the colour, fade and group opacity must together be practically
// full.
bool IsOpaqueBox(const UiNode& node) {
    const auto* image = node.object->GetComponent<Image>();
    return image && !image->sprite && image->corner_radius == 0 &&
           image->color.a * image->fade_alpha * node.opacity >= 0.99f;
}

bool Draws(const UiNode& node) {
    const SceneObject& o = *node.object;
    if (node.opacity <= kFaint)
        return false;
    // Checked before the image, so a button counts even when its picture is faint: its area can
    // still be touched.
    if (o.GetComponent<Button>())
        return true;
    // The image settles the answer for its object, so a label on the same object is not looked at.
    if (const auto* image = o.GetComponent<Image>())
        return image->color.a * image->fade_alpha > kFaint;
    if (const auto* raw = o.GetComponent<RawImage>())
        return raw->color.a > kFaint;
    const auto* label = o.GetComponent<TextLabel>();
    return label && !label->text.empty() && label->color.a > kFaint;
}

std::string Describe(const Box& b) {
    std::ostringstream out;
    out << "(" << b.low.x << "," << b.low.y << ")-(" << b.high.x << "," << b.high.y << ")";
    return out.str();
}

// Points into the node list, which must outlive the widget.
struct Widget {
    const UiNode* node;
    Box box;            // the whole rectangle
    Box contents;       // what is drawn of it: a label's text
    std::size_t order;  // place in drawing order
    bool foreground;
};

Widget WidgetOf(const UiNode& node, std::size_t order) {
    const Box box = BoundsOf(node);
    const auto* label = node.object->GetComponent<TextLabel>();
    return {&node, box, label ? TextBounds(*label, node, box) : box, order,
            IsForeground(*node.object)};
}

// Two widgets of different groups clash when both are read or touched, or when a plain box is
// drawn over one of them: a backing drawn before is what it should be.
bool Clash(const Widget& a, const Widget& b) {
    if (a.foreground && b.foreground)
        return true;
    // The plain box is at fault just when its order is higher, that is, when it is drawn later and
    // covers the widget.
    if (a.foreground != b.foreground) {
        const Widget& box = a.foreground ? b : a;
        const Widget& widget = a.foreground ? a : b;
        return box.order > widget.order;
    }
    // Two plain boxes may overlap freely.
    return false;
}

class Checker {
  public:
    // Needs at least one node, because the first one supplies the object from which groups are
    // compared. The nodes and rules must outlive the checker, which keeps pointers and a reference
    // to them.
    Checker(const std::vector<UiNode>& nodes, Vec2 screen, const LayoutRules& rules)
        : screen_(screen), rules_(rules) {
        const std::size_t first = FirstSeen(nodes);
        // Gathered in full before any widget is judged, since what hides a widget comes later in
        // the list.
        std::vector<std::pair<std::size_t, Box>> covers;
        for (std::size_t i = first; i < nodes.size(); ++i) {
            if (IsOpaqueBox(nodes[i]))
                covers.emplace_back(i, BoundsOf(nodes[i]));
        }
        for (std::size_t i = first; i < nodes.size(); ++i) {
            // An ignored object is not checked itself, but if it is an opaque box it still hides
            // what lies under it.
            if (!Draws(nodes[i]) || Ignored(*nodes[i].object))
                continue;
            const Widget w = WidgetOf(nodes[i], i);
            if (!HiddenBy(covers, i, w.box))
                seen_.push_back(w);
        }
        canvas_ = nodes.front().object;
    }

    LayoutFaults Run() {
        for (const Widget& w : seen_) {
            CheckInside(w);
            CheckButton(w);
        }
        CheckGroups(*canvas_);
        // Hands the collected faults over, so Run is meant to be called once per checker.
        return std::move(faults_);
    }

  private:
    // A widget drawn entirely under a later opaque box (a page over the menu) is not seen.
    static bool HiddenBy(const std::vector<std::pair<std::size_t, Box>>& covers, std::size_t i,
                         const Box& box) {
        for (const auto& [j, c] : covers) {
            // Just boxes drawn later can hide a widget, and half a pixel of slack on each side
            // allows for rounding.
            if (j > i && c.low.x <= box.low.x + 0.5f && c.low.y <= box.low.y + 0.5f &&
                c.high.x >= box.high.x - 0.5f && c.high.y >= box.high.y - 0.5f) {
                return true;
            }
        }
        return false;
    }

    // Walks up through the parents, so naming an object in the rules exempts everything beneath it
    // too.
    bool Ignored(const SceneObject& object) const {
        for (const SceneObject* o = &object; o; o = o->parent()) {
            if (rules_.ignored.contains(o->name()))
                return true;
        }
        return false;
    }

    bool Covers(const Box& b) const {
        return b.low.x <= 0.5f && b.low.y <= 0.5f && b.high.x >= screen_.x - 0.5f &&
               b.high.y >= screen_.y - 0.5f;
    }

    // The topmost panel that covers the whole screen with a colour hides all drawn before it.
    std::size_t FirstSeen(const std::vector<UiNode>& nodes) const {
        std::size_t first = 0;
        for (std::size_t i = 0; i < nodes.size(); ++i) {
            // Later matches overwrite earlier ones, which leaves the topmost. Anything above the
            // faint limit counts, even if translucent. Without a match the index stays 0 and
            // nothing is dropped.
            if (Covers(BoundsOf(nodes[i])) && Draws(nodes[i]))
                first = i;
        }
        return first;
    }

    void CheckInside(const Widget& w) {
        const float t = rules_.tolerance;
        // Uses the estimated text and not the label's rectangle, so a wide label with short text
        // may reach past the edge.
        const Box& b = w.contents;
        if (b.low.x < -t || b.low.y < -t || b.high.x > screen_.x + t || b.high.y > screen_.y + t)
            faults_.outside.push_back(w.node->object->Path() + " at " + Describe(b));
    }

    void CheckButton(const Widget& w) {
        const auto* button = w.node->object->GetComponent<Button>();
        // A button that cannot be tapped, by its own setting or a group's, needs no finger-sized
        // area.
        if (!button || !button->interactable || !w.node->interactable)
            return;
        const Vec2 size = w.box.size();
        // The shorter side decides. The small allowance absorbs rounding: 47.995 passes against a
        // minimum of 48.
        if (std::min(size.x, size.y) + 0.01f < rules_.smallest_button) {
            std::ostringstream out;
            out << w.node->object->Path() << " is " << size.x << "x" << size.y << " px";
            faults_.small_buttons.push_back(out.str());
        }
    }

    // The child of `parent` that `object` lies under, or null when it is not under `parent`.
    static const SceneObject* GroupOf(const SceneObject* object, const SceneObject& parent) {
        // Yields null for `parent` itself too, so a parent's own widget is not compared with those
        // of its descendants.
        for (const SceneObject* o = object; o; o = o->parent()) {
            if (o->parent() == &parent)
                return o;
        }
        return nullptr;
    }

    // Sorts the visible widgets by which child of `parent` they belong to, compares the groups,
    // then repeats inside each group. Two widgets in separate branches therefore meet once, at
    // their nearest common ancestor. The recursion ends where no visible widget lies deeper.
    void CheckGroups(const SceneObject& parent) {
        std::map<const SceneObject*, std::vector<const Widget*>> groups;
        for (const Widget& w : seen_) {
            // A backdrop lies under everything by design.
            if (Covers(w.box))
                continue;
            if (const SceneObject* g = GroupOf(w.node->object, parent))
                groups[g].push_back(&w);
        }
        // Children of a stacked parent may overlap one another, but the inside of each is still
        // checked below.
        if (!rules_.stacked.contains(parent.name()))
            CompareGroups(groups);
        for (const auto& [group, widgets] : groups)
            CheckGroups(*group);
    }

    void CompareGroups(const std::map<const SceneObject*, std::vector<const Widget*>>& groups) {
        for (auto a = groups.begin(); a != groups.end(); ++a) {
            // Starting after `a` compares each pair of groups once. The map is ordered by address,
            // so the order of the reported faults may differ between runs.
            for (auto b = std::next(a); b != groups.end(); ++b)
                CompareWidgets(a->second, b->second);
        }
    }

    void CompareWidgets(const std::vector<const Widget*>& a, const std::vector<const Widget*>& b) {
        for (const Widget* x : a) {
            for (const Widget* y : b) {
                if (Clash(*x, *y) && Overlap(x->contents, y->contents, rules_.tolerance)) {
                    faults_.overlapping.push_back(
                        x->node->object->Path() + " " + Describe(x->contents) + " and " +
                        y->node->object->Path() + " " + Describe(y->contents));
                }
            }
        }
    }

    Vec2 screen_;
    const LayoutRules& rules_;
    // Groups hold pointers to these elements, so the list must not change once the constructor has
    // filled it.
    std::vector<Widget> seen_;
    const SceneObject* canvas_ = nullptr;
    LayoutFaults faults_;
};

}  // namespace

// Gives an empty string when there are no faults.
std::string LayoutFaults::Report() const {
    std::ostringstream out;
    for (const auto& s : outside)
        out << "outside the screen: " << s << '\n';
    for (const auto& s : overlapping)
        out << "overlapping: " << s << '\n';
    for (const auto& s : small_buttons)
        out << "too small for a finger: " << s << '\n';
    return out.str();
}

LayoutFaults CheckLayout(const Scene& scene, Vec2 screen, const LayoutRules& rules) {
    const std::vector<UiNode> nodes = CanvasLayout::Build(scene, screen);
    // A scene with nothing to lay out has no faults, and the checker could not take an empty list.
    if (nodes.empty())
        return {};
    return Checker(nodes, screen, rules).Run();
}

}  // namespace fd::testing
