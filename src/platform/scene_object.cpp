/*
 * Keeps a scene's objects in a tree and answers name, path and activity queries on it.
 * Reparenting, showing, hiding and destroying raise the scene's hierarchy version, which makes
 * cached activity answers stale. Destroying only marks an object and its descendants; the scene
 * frees them later.
 */
#include "platform/scene_object.h"

#include <algorithm>

#include "platform/scene.h"

namespace fd {

SceneObject::SceneObject(Scene& scene, std::string name)
    : scene_(scene), name_(std::move(name)), transform_(*this) {}

SceneObject::~SceneObject() = default;

void SceneObject::SetParent(SceneObject* parent) {
    if (parent == parent_ || parent == this)
        return;
    // Walks up from the new parent: if a is above b, putting a under b reaches a again and changes
    // nothing.
    for (SceneObject* p = parent; p; p = p->parent_) {
        if (p == this)
            return;  // would make a cycle
    }
    if (parent_)
        std::erase(parent_->children_, this);
    scene_.NoteHierarchyChange();
    parent_ = parent;
    if (parent_)
        parent_->children_.push_back(this);
}

SceneObject* SceneObject::FindChild(const std::string& name) const {
    for (SceneObject* child : children_) {
        if (!child->destroyed_ && child->name_ == name)
            return child;
    }
    return nullptr;
}

SceneObject* SceneObject::FindPath(const std::string& path) const {
    const SceneObject* current = this;
    std::size_t start = 0;
    while (current && start <= path.size()) {
        const std::size_t slash = path.find('/', start);
        const std::string part = path.substr(start, slash - start);
        // Empty parts are skipped, so "a//b" finds the same as "a/b", and an empty path gives this
        // object.
        if (!part.empty())
            current = current->FindChild(part);
        if (slash == std::string::npos)
            break;
        start = slash + 1;
    }
    return const_cast<SceneObject*>(current);
}

std::string SceneObject::Path() const {
    return parent_ ? parent_->Path() + "/" + name_ : name_;
}

void SceneObject::SetActive(bool active) {
    if (active == active_self_)
        return;
    active_self_ = active;
    scene_.NoteHierarchyChange();
}

bool SceneObject::active_in_hierarchy() const {
    const std::uint64_t version = scene_.hierarchy_version();
    if (active_known_at_ != version) {
        // Asking the parent refreshes its cached answer too, so siblings asked later stop there.
        active_known_ = active_self_ && !destroyed_ && (!parent_ || parent_->active_in_hierarchy());
        active_known_at_ = version;
    }
    return active_known_;
}

void SceneObject::Destroy() {
    if (destroyed_)
        return;
    destroyed_ = true;
    for (SceneObject* child : children_)
        child->Destroy();
    scene_.MarkForRemoval();
}

void SceneObject::Attach(std::unique_ptr<Component> component) {
    // The owner and the list entry are set first, since the scene may run Awake at once.
    component->object_ = this;
    Component* raw = component.get();
    components_.push_back(std::move(component));
    scene_.ComponentAdded(*raw);
}

}  // namespace fd
