/*
 * Reaches the scene, engine and scheduler through the owning object, and runs registered
 * operations by name. Delayed and repeating calls are handed to the scene's scheduler under the
 * component and the name, and come back through Call when they fall due. Everything here that goes
 * through object_ uses it unchecked, so it must be set first.
 */
#include "platform/component.h"

#include "platform/engine.h"
#include "platform/log.h"
#include "platform/scene.h"
#include "platform/scene_object.h"

namespace fd {

Transform& Component::transform() const {
    return object_->transform();
}
Scene& Component::scene() const {
    return object_->scene();
}
Engine& Component::engine() const {
    return object_->scene().engine();
}
bool Component::active() const {
    return object_->active_in_hierarchy();
}

nlohmann::json Component::Call(const std::string& name, const nlohmann::json& args) {
    auto it = operations_.find(name);
    if (it == operations_.end()) {
        Log(std::string(type_name()) + ": no operation " + name);
        return nullptr;
    }
    try {
        return it->second(args);
    } catch (const nlohmann::json::exception& e) {
        // Covers a value of the wrong type and an argument array that is too short, where at(i)
        // throws. A JSON exception from inside the operation also ends here, while other
        // exceptions pass on to the caller.
        Log(std::string(type_name()) + "." + name + ": arguments do not fit: " + e.what());
        return nullptr;
    }
}

std::vector<std::string> Component::OperationNames() const {
    std::vector<std::string> names;
    for (const auto& [name, fn] : operations_)
        names.push_back(name);
    return names;
}

void Component::Invoke(const std::string& name, float delay) {
    if (!HasOperation(name)) {
        Log(std::string(type_name()) + ": cannot schedule unknown operation " + name);
        return;
    }
    // The lambda keeps its own copy of the name, since the caller's string may be gone by then,
    // and looks the operation up again when it runs.
    scene().scheduler().Call(this, name, delay, [this, name] { Call(name); });
}

void Component::InvokeRepeating(const std::string& name, float delay, float period) {
    if (!HasOperation(name)) {
        Log(std::string(type_name()) + ": cannot schedule unknown operation " + name);
        return;
    }
    scene().scheduler().Repeat(this, name, delay, period, [this, name] { Call(name); });
}

void Component::CancelInvoke(const std::string& name) {
    scene().scheduler().Cancel(this, name);
}

void Component::CancelInvoke() {
    // Routines are kept: only named calls are cancelled.
    auto& scheduler = scene().scheduler();
    // Invoke and InvokeRepeating refuse unregistered names, so walking the registered ones reaches
    // the calls they scheduled.
    for (const auto& name : OperationNames())
        scheduler.Cancel(this, name);
}

bool Component::IsInvoking(const std::string& name) const {
    return scene().scheduler().IsScheduled(this, name);
}

void Component::LogUnregisteredMethod() const {
    Log(std::string(type_name()) + ": a scheduled method is not a registered operation");
}

void Component::StartRoutine(Routine routine) {
    scene().scheduler().StartRoutine(this, std::move(routine));
}

}  // namespace fd
