/*
 * Works out which rectangle of the screen may differ between two successive tables. Compare
 * gathers the new draws as records sorted by renderer, walks them beside the records of the
 * previous call while uniting the boxes of those that differ, and keeps the new ones for next
 * time. Each call therefore replaces what the next is measured against.
 */
#include "platform/gl/table_changes.h"

#include <algorithm>

namespace fd {

void TableChanges::Gather(const MeshDrawList& list, const PixelRect& screen) {
    now_.clear();
    content_ = {};
    for (const auto* draws : {&list.opaque(), &list.transparent()}) {
        for (const MeshDraw& d : *draws) {
            // The order runs on from the opaque list into the transparent one: after three opaque
            // meshes, the first transparent mesh gets 3.
            now_.push_back({d.source, d.print, PixelsCovered(d, screen.width, screen.height),
                            static_cast<int>(now_.size())});
            content_ = Union(content_, now_.back().covered);
        }
    }
    // Matched by renderer: the drawing order follows depth, which moving meshes change.
    std::sort(now_.begin(), now_.end(),
              [](const Mesh& a, const Mesh& b) { return a.source < b.source; });
}

// Merges the two lists in one pass, which relies on both being sorted by renderer.
bool TableChanges::SameOrderAndChanged() {
    kept_orders_.clear();
    std::size_t i = 0, j = 0;
    while (i < last_.size() || j < now_.size()) {
        const bool only_last =
            j == now_.size() || (i < last_.size() && last_[i].source < now_[j].source);
        const bool only_now =
            i == last_.size() || (j < now_.size() && now_[j].source < last_[i].source);
        if (only_last) {
            changed_ = Union(changed_, last_[i++].covered);
        } else if (only_now) {
            changed_ = Union(changed_, now_[j++].covered);
        } else {
            if (last_[i].print == now_[j].print)
                kept_orders_.emplace_back(now_[j].order, last_[i].order);
            else
                changed_ = Union(changed_, Union(last_[i].covered, now_[j].covered));
            ++i;
            ++j;
        }
    }
    // Meshes that stayed drawn in another order (another mesh's picture regrouped them) may
    // cover each other differently anywhere.
    std::sort(kept_orders_.begin(), kept_orders_.end());
    // Pairs are (order now, order before): (0, 1) and (1, 0) mean two meshes swapped, so the
    // result is false.
    return std::is_sorted(kept_orders_.begin(), kept_orders_.end(),
                          [](const auto& a, const auto& b) { return a.second < b.second; });
}

void TableChanges::Compare(const MeshDrawList& list, const PixelRect& screen) {
    Gather(list, screen);
    changed_ = {};
    view_stayed_ = has_last_ && list.view_print() == last_view_ && screen.x == last_screen_.x &&
                   screen.y == last_screen_.y && screen.width == last_screen_.width &&
                   screen.height == last_screen_.height;
    // The walk is skipped when the view changed, as the old boxes then belong to another picture.
    comparable_ = view_stayed_ && SameOrderAndChanged();
    if (!comparable_)
        changed_ = {0, 0, screen.width, screen.height};
    std::swap(last_, now_);
    last_view_ = list.view_print();
    last_screen_ = screen;
    has_last_ = true;
}

}  // namespace fd
