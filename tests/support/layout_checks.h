#pragma once

#include <set>
#include <string>
#include <vector>

#include "platform/math.h"

namespace fd {
class Scene;
}

namespace fd::testing {

/// What is wrong with the interface of a scene on one screen, from its layout: widgets that
/// leave the screen, widgets of different groups drawn over one another, and buttons too small
/// for a finger. Each fault is one readable line naming the widgets.
struct LayoutFaults {
    std::vector<std::string> outside;
    std::vector<std::string> overlapping;
    std::vector<std::string> small_buttons;

    /// Every fault, one per line; empty when there is none.
    std::string Report() const;
    bool empty() const { return outside.empty() && overlapping.empty() && small_buttons.empty(); }
};

/// How strict the checks are.
struct LayoutRules {
    /// The smallest side, in screen pixels, of a button a finger must hit.
    float smallest_button = 48;
    /// Pixels two widgets may share along an edge before they count as overlapping.
    float tolerance = 2;
    /// Names of widgets whose children are meant to lie over one another (a fan of cards).
    std::set<std::string> stacked;
    /// Names of widgets that are not checked at all, nor anything under them (flying confetti).
    std::set<std::string> ignored;
};

/// Checks the shown interface of `scene` on a screen of `screen` pixels. Only what the player
/// can see is checked: widgets under the topmost full-screen panel are hidden by it, and a
/// widget counts by what it draws (a picture, a colour, a text) or takes (a tap). Widgets are
/// grouped by the child of the layer they belong to: within a group they may overlap (a label
/// on its button), between groups they may not; each group is then checked the same way.
LayoutFaults CheckLayout(const Scene& scene, Vec2 screen, const LayoutRules& rules = {});

}  // namespace fd::testing
