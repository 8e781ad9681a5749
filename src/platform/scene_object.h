#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/component.h"
#include "platform/transform.h"

namespace fd {

class Scene;

/// An object of a scene: a name, a tag, a place in the hierarchy, a transform and components.
/// It is active only when it and all its parents are shown.
class SceneObject {
  public:
    SceneObject(Scene& scene, std::string name);
    ~SceneObject();
    SceneObject(const SceneObject&) = delete;
    SceneObject& operator=(const SceneObject&) = delete;

    const std::string& name() const { return name_; }
    void set_name(std::string name) { name_ = std::move(name); }
    const std::string& tag() const { return tag_; }
    void set_tag(std::string tag) { tag_ = std::move(tag); }
    Scene& scene() const { return scene_; }
    Transform& transform() { return transform_; }
    const Transform& transform() const { return transform_; }

    SceneObject* parent() const { return parent_; }
    /// Moves the object under `parent` (null: to the scene's root), keeping its local transform.
    void SetParent(SceneObject* parent);
    const std::vector<SceneObject*>& children() const { return children_; }
    int child_count() const { return static_cast<int>(children_.size()); }
    /// The direct child with this exact name (shown or hidden), or null.
    SceneObject* FindChild(const std::string& name) const;
    /// The descendant at a path of child names such as "ventana/si", or null.
    SceneObject* FindPath(const std::string& path) const;
    /// The object's path from the scene root, names joined with '/'.
    std::string Path() const;

    /// Whether the object itself is shown.
    bool active_self() const { return active_self_; }
    /// Shows or hides the object (and so everything below it).
    void SetActive(bool active);
    /// Whether the object and all its parents are shown (remembered until the scene's
    /// hierarchy next changes: every frame asks it of every object).
    bool active_in_hierarchy() const;

    /// Adds a component; it wakes at once unless the scene is still being built.
    template <class T, class... Args>
    T& AddComponent(Args&&... args) {
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T& ref = *component;
        Attach(std::move(component));
        return ref;
    }
    /// The first component of type T (or derived from it), or null.
    template <class T>
    T* GetComponent() const {
        for (const auto& c : components_) {
            if (T* typed = ComponentAs<T>(c.get()))
                return typed;
        }
        return nullptr;
    }
    /// The first component of type T on this object or any descendant, or null.
    template <class T>
    T* GetComponentInChildren() const {
        if (T* own = GetComponent<T>())
            return own;
        for (SceneObject* child : children_) {
            if (T* found = child->GetComponentInChildren<T>())
                return found;
        }
        return nullptr;
    }
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

    /// Marks the object and its descendants for removal at the end of the frame.
    void Destroy();
    bool destroyed() const { return destroyed_; }

  private:
    friend class Scene;
    void Attach(std::unique_ptr<Component> component);

    Scene& scene_;
    std::string name_;
    std::string tag_;
    Transform transform_;
    SceneObject* parent_ = nullptr;
    std::vector<SceneObject*> children_;
    std::vector<std::unique_ptr<Component>> components_;
    bool active_self_ = true;
    bool destroyed_ = false;
    mutable std::uint64_t active_known_at_ = 0;  // the scene's hierarchy version, 0 for never
    mutable bool active_known_ = false;
};

}  // namespace fd
