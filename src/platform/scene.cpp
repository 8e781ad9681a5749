#include "platform/scene.h"

#include <algorithm>
#include <utility>

#include "platform/engine.h"
#include "platform/physics_world.h"

namespace fd {

Scene::Scene(Engine& engine, std::string name)
    : engine_(engine),
      name_(std::move(name)),
      scheduler_(engine.clock()),
      physics_(engine.CreatePhysicsWorld()) {
    engine_.NoteStructureChange();
}

Scene::~Scene() {
    engine_.NoteStructureChange();
    for (auto& object : objects_) {
        for (auto& c : object->components_)
            c->OnDestroy();
    }
    for (auto& object : objects_) {
        for (auto& c : object->components_) {
            scheduler_.CancelAll(c.get());
            physics_->Forget(*c);
        }
    }
    objects_.clear();
}

SceneObject& Scene::CreateObject(const std::string& name, SceneObject* parent) {
    engine_.NoteStructureChange();
    objects_.push_back(std::make_unique<SceneObject>(*this, name));
    SceneObject& object = *objects_.back();
    if (parent)
        object.SetParent(parent);
    return object;
}

std::vector<SceneObject*> Scene::roots() const {
    std::vector<SceneObject*> found;
    for (const auto& o : objects_) {
        if (!o->parent() && !o->destroyed())
            found.push_back(o.get());
    }
    return found;
}

SceneObject* Scene::FindWithTag(const std::string& tag) const {
    for (const auto& o : objects_) {
        if (o->tag() == tag && o->active_in_hierarchy())
            return o.get();
    }
    return nullptr;
}

std::vector<SceneObject*> Scene::FindAllWithTag(const std::string& tag) const {
    std::vector<SceneObject*> found;
    for (const auto& o : objects_) {
        if (o->tag() == tag && o->active_in_hierarchy())
            found.push_back(o.get());
    }
    return found;
}

SceneObject* Scene::Find(const std::string& name_or_path) const {
    if (name_or_path.find('/') != std::string::npos) {
        SceneObject* o = FindPath(name_or_path);
        return o && o->active_in_hierarchy() ? o : nullptr;
    }
    for (const auto& o : objects_) {
        if (o->name() == name_or_path && o->active_in_hierarchy())
            return o.get();
    }
    return nullptr;
}

SceneObject* Scene::FindPath(const std::string& path) const {
    const std::size_t slash = path.find('/');
    const std::string first = path.substr(0, slash);
    for (SceneObject* root : roots()) {
        if (root->name() != first)
            continue;
        if (slash == std::string::npos)
            return root;
        if (SceneObject* found = root->FindPath(path.substr(slash + 1)))
            return found;
    }
    return nullptr;
}

std::vector<SceneObject*> Scene::AllObjects() const {
    std::vector<SceneObject*> all;
    for (const auto& o : objects_) {
        if (!o->destroyed())
            all.push_back(o.get());
    }
    return all;
}

void Scene::ComponentAdded(Component& component) {
    engine_.NoteStructureChange();
    if (building_) {
        to_awake_.push_back(&component);
        return;
    }
    component.awoken_ = true;
    component.Awake();
}

void Scene::FinishBuilding() {
    building_ = false;
    engine_.NoteStructureChange();  // the components below become ready to start
    // Components added by an Awake wake at once, so the list cannot grow while we walk it.
    std::vector<Component*> pending;
    pending.swap(to_awake_);
    for (Component* c : pending) {
        c->awoken_ = true;
        c->Awake();
    }
}

template <class Fn>
void Scene::ForEachActiveComponent(Fn fn) {
    // Index loops: components and objects may be added while we walk.
    for (std::size_t i = 0; i < objects_.size(); ++i) {
        SceneObject* object = objects_[i].get();
        if (!object->active_in_hierarchy())
            continue;
        for (std::size_t j = 0; j < object->components_.size(); ++j) {
            fn(*object->components_[j]);
            if (!object->active_in_hierarchy())
                break;
        }
    }
}

void Scene::StartPending() {
    // Nothing new can start until an object is shown or moved, or a component is added.
    const auto versions = std::pair(engine_.structure_version(), hierarchy_version_);
    if (versions == nothing_to_start_at_)
        return;
    ForEachActiveComponent([this](Component& c) {
        if (c.awoken_ && !c.started_) {
            c.started_ = true;
            ++starts_;
            c.Start();
        }
    });
    // A Start that showed an object or added a component may have left one behind it to start.
    const bool unchanged = versions == std::pair(engine_.structure_version(), hierarchy_version_);
    nothing_to_start_at_ = unchanged ? versions : std::pair<std::uint64_t, std::uint64_t>{};
}

bool Scene::FixedUpdate() {
    // Physics steps come many to a frame and few components use them: the others are left out
    // of the list once they have shown that they do nothing there.
    // Only started components take steps, so those never shown stay out of the list too.
    const auto version = std::pair(engine_.structure_version(), starts_);
    if (fixed_update_version_ != version) {
        fixed_updaters_.clear();
        for (const auto& object : objects_) {
            for (const auto& c : object->components_) {
                if (c->started_ && !c->no_fixed_update_)
                    fixed_updaters_.push_back(c.get());
            }
        }
        fixed_update_version_ = version;
    }
    // A step may add components (they start at the next frame, so need no call now) or
    // destroy objects (freed at the end of the frame): the list stays good to the end.
    bool called = false;
    for (Component* c : fixed_updaters_) {
        if (!c->no_fixed_update_ && c->object().active_in_hierarchy()) {
            c->FixedUpdate();
            called = called || !c->no_fixed_update_;
        }
    }
    std::erase_if(fixed_updaters_, [](const Component* c) { return c->no_fixed_update_; });
    return called;
}

void Scene::Update() {
    ForEachActiveComponent([](Component& c) {
        if (c.started_)
            c.Update();
    });
}

void Scene::MarkForRemoval() {
    engine_.NoteStructureChange();
    NoteHierarchyChange();
    removal_pending_ = true;
}

void Scene::RemoveDestroyed() {
    if (!removal_pending_)
        return;
    removal_pending_ = false;
    engine_.NoteStructureChange();  // lists of components made since the marking hold these
    for (auto& object : objects_) {
        if (object->destroyed())
            DestroyObjectNow(*object);
    }
    for (auto& object : objects_) {
        if (object->destroyed()) {
            if (object->parent() && !object->parent()->destroyed())
                object->SetParent(nullptr);
        }
    }
    std::erase_if(objects_, [](const auto& o) { return o->destroyed(); });
}

void Scene::DestroyObjectNow(SceneObject& object) {
    for (auto& c : object.components_) {
        c->OnDestroy();
        scheduler_.CancelAll(c.get());
        physics_->Forget(*c);
    }
}

}  // namespace fd
