#include "platform/gl/table_changes.h"

#include <algorithm>

namespace fd {

void TableChanges::Gather(const MeshDrawList& list, const PixelRect& screen) {
    now_.clear();
    for (const auto* draws : {&list.opaque(), &list.transparent()}) {
        for (const MeshDraw& d : *draws)
            now_.push_back({d.source, d.pose_print, PixelsCovered(d, screen.width, screen.height)});
    }
    // The lists are sorted by depth, which moving meshes change; the renderers stay put.
    std::sort(now_.begin(), now_.end(),
              [](const Mesh& a, const Mesh& b) { return a.source < b.source; });
}

void TableChanges::Compare(const MeshDrawList& list, const PixelRect& screen) {
    Gather(list, screen);
    same_cast_ = has_last_ && list.cast_print() == last_cast_ && screen.x == last_screen_.x &&
                 screen.y == last_screen_.y && screen.width == last_screen_.width &&
                 screen.height == last_screen_.height && now_.size() == last_.size();
    changed_ = {};
    for (std::size_t i = 0; same_cast_ && i < now_.size(); ++i) {
        if (now_[i].pose != last_[i].pose)
            changed_ = Union(changed_, Union(now_[i].covered, last_[i].covered));
    }
    if (!same_cast_)
        changed_ = {0, 0, screen.width, screen.height};
    std::swap(last_, now_);
    last_cast_ = list.cast_print();
    last_screen_ = screen;
    has_last_ = true;
}

}  // namespace fd
