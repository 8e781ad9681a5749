#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/scene_object.h"
#include "platform/scheduler.h"

namespace fd {

class Engine;
class PhysicsWorld;

/// A loaded scene: its objects, their scheduled calls and routines, and its physics world.
/// Destroying the scene destroys every component and cancels everything pending.
class Scene {
  public:
    Scene(Engine& engine, std::string name);
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    const std::string& name() const { return name_; }
    Engine& engine() const { return engine_; }
    Scheduler& scheduler() { return scheduler_; }
    /// The scene's rigid-body world (a world without bodies when the engine has no backend).
    PhysicsWorld& physics() { return *physics_; }

    /// Creates an object, under `parent` or at the root.
    SceneObject& CreateObject(const std::string& name, SceneObject* parent = nullptr);
    /// The live root objects in creation order.
    std::vector<SceneObject*> roots() const;

    /// The first active object with this tag, or null.
    SceneObject* FindWithTag(const std::string& tag) const;
    /// Every active object with this tag, in creation order.
    std::vector<SceneObject*> FindAllWithTag(const std::string& tag) const;
    /// The first active object with this name (or at this path from a root), or null.
    SceneObject* Find(const std::string& name_or_path) const;
    /// The object at a path from a root ("canvas/panelJuego/ask"), shown or hidden, or null.
    SceneObject* FindPath(const std::string& path) const;
    /// The object tagged "MainCamera", or null.
    SceneObject* main_camera() const { return FindWithTag("MainCamera"); }
    /// Every live object in creation order.
    std::vector<SceneObject*> AllObjects() const;

    /// Every component of type T on live objects, active or not, in creation order.
    template <class T>
    std::vector<T*> FindComponents() const {
        std::vector<T*> found;
        for (const auto& object : objects_) {
            if (object->destroyed())
                continue;
            for (const auto& c : object->components()) {
                if (T* typed = ComponentAs<T>(c.get()))
                    found.push_back(typed);
            }
        }
        return found;
    }

    // Frame steps, run by the engine.
    void FinishBuilding();
    void StartPending();
    /// Runs the physics-step updates; false when no component had anything to do there.
    bool FixedUpdate();
    void Update();
    void RemoveDestroyed();

    // Called by scene objects.
    void ComponentAdded(Component& component);
    void MarkForRemoval();
    /// Counts a change of what is shown: an object shown, hidden, moved under another or
    /// destroyed. Objects remember whether they are active until it changes.
    void NoteHierarchyChange() { ++hierarchy_version_; }
    /// The number of such changes so far, from 1.
    std::uint64_t hierarchy_version() const { return hierarchy_version_; }

  private:
    void DestroyObjectNow(SceneObject& object);
    template <class Fn>
    void ForEachActiveComponent(Fn fn);

    Engine& engine_;
    std::string name_;
    Scheduler scheduler_;
    std::unique_ptr<PhysicsWorld> physics_;
    std::vector<std::unique_ptr<SceneObject>> objects_;
    std::vector<Component*> to_awake_;
    bool building_ = true;
    bool removal_pending_ = false;
    std::uint64_t hierarchy_version_ = 1;
    std::pair<std::uint64_t, std::uint64_t> nothing_to_start_at_{};  // structure, hierarchy
    std::vector<Component*> fixed_updaters_;  // started ones, in object order
    std::uint64_t starts_ = 0;                // components started so far
    // The structure and the starts when the list was made.
    std::pair<std::uint64_t, std::uint64_t> fixed_update_version_{~std::uint64_t{0}, 0};
};

}  // namespace fd
