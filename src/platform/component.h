#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <type_traits>
#include <typeinfo>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/routine.h"

namespace fd {

class Engine;
class Scene;
class SceneObject;
class Transform;

/// A behaviour or a piece of data attached to a scene object. It lives exactly as long as its
/// object; its delayed calls and routines end with it.
class Component {
  public:
    virtual ~Component() = default;
    Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;

    /// The type's name, as the automation driver shows it.
    virtual const char* type_name() const = 0;
    /// The component's fields as JSON, for the automation driver.
    virtual nlohmann::json Fields() const { return nlohmann::json::object(); }

    /// Called once when the component is created (after the whole scene is built).
    virtual void Awake() {}
    /// Called once before the first update in which the component is active.
    virtual void Start() {}
    /// Called every frame while the component is active.
    virtual void Update() {}
    /// Called every physics step while the component is active. (This default, which an
    /// override never calls, marks the component as having nothing to do at physics steps.)
    virtual void FixedUpdate() { no_fixed_update_ = true; }
    /// Called when the component is destroyed, before its calls are cancelled.
    virtual void OnDestroy() {}

    SceneObject& object() const { return *object_; }
    Transform& transform() const;
    Scene& scene() const;
    Engine& engine() const;
    /// Whether the component and every object up its chain are active.
    bool active() const;

    /// Whether an operation of this name can be called.
    bool HasOperation(const std::string& name) const { return operations_.contains(name); }
    /// Calls an operation by name with JSON arguments (an array, or one value); the result is
    /// the operation's return value as JSON (null for none). Logs and returns null when the
    /// name or the arguments do not fit.
    nlohmann::json Call(const std::string& name, const nlohmann::json& args = nullptr);
    /// Names of the callable operations.
    std::vector<std::string> OperationNames() const;

    /// Runs the operation `name` (one without arguments) once after `delay` game seconds.
    void Invoke(const std::string& name, float delay);
    /// Runs the operation `name` after `delay`, then every `period` seconds.
    void InvokeRepeating(const std::string& name, float delay, float period);
    /// Cancels the pending calls of `name`.
    void CancelInvoke(const std::string& name);
    /// Cancels every pending call of this component.
    void CancelInvoke();
    /// Whether a call of `name` is pending.
    bool IsInvoking(const std::string& name) const;
    /// The typed forms: `Invoke(&Class::Method, delay)` lets the compiler check the method,
    /// which must also be registered as an operation (its name keys the call).
    template <class C, class R>
    void Invoke(R (C::*fn)(), float delay) {
        Invoke(OperationName(fn), delay);
    }
    /// Typed `InvokeRepeating`.
    template <class C, class R>
    void InvokeRepeating(R (C::*fn)(), float delay, float period) {
        InvokeRepeating(OperationName(fn), delay, period);
    }
    /// Typed `CancelInvoke`.
    template <class C, class R>
    void CancelInvoke(R (C::*fn)()) {
        CancelInvoke(OperationName(fn));
    }
    /// Typed `IsInvoking`.
    template <class C, class R>
    bool IsInvoking(R (C::*fn)()) const {
        return IsInvoking(OperationName(fn));
    }
    /// Starts a routine owned by this component.
    void StartRoutine(Routine routine);
    /// Wraps `fn` so that it does nothing once this component is gone: for handlers kept
    /// outside the scene (the host bridge keeps them across scene loads).
    std::function<void()> Guarded(std::function<void()> fn) const {
        return [alive = std::weak_ptr<int>(alive_), fn = std::move(fn)] {
            if (!alive.expired())
                fn();
        };
    }

  protected:
    /// Makes a member function callable by name (by buttons, delayed calls and the driver).
    template <class C, class R, class... A>
    void Operation(const std::string& name, R (C::*fn)(A...)) {
        C* self = static_cast<C*>(this);
        operations_[name] = [self, fn](const nlohmann::json& args) -> nlohmann::json {
            return Apply(self, fn, args, std::index_sequence_for<A...>{});
        };
        method_names_.push_back({&typeid(fn), name, [fn](const void* other) {
                                     return *static_cast<const decltype(fn)*>(other) == fn;
                                 }});
    }

    /// The name an operation was registered under, or the empty name (logged) for a method
    /// that is not an operation.
    template <class M>
    std::string OperationName(M fn) const {
        for (const MethodName& entry : method_names_) {
            if (*entry.type == typeid(M) && entry.same(&fn))
                return entry.name;
        }
        LogUnregisteredMethod();
        return {};
    }

  private:
    friend class SceneObject;
    friend class Scene;

    // Member pointers have no order or hash, so a typed call finds its name by comparison.
    struct MethodName {
        const std::type_info* type;
        std::string name;
        std::function<bool(const void*)> same;
    };
    void LogUnregisteredMethod() const;

    template <class C, class R, class... A, std::size_t... I>
    static nlohmann::json Apply(C* self, R (C::*fn)(A...), const nlohmann::json& args,
                                std::index_sequence<I...>) {
        auto arg = [&](std::size_t i) -> const nlohmann::json& {
            return args.is_array() ? args.at(i) : args;
        };
        if constexpr (std::is_void_v<R>) {
            (self->*fn)(arg(I).template get<std::decay_t<A>>()...);
            return nullptr;
        } else {
            return nlohmann::json((self->*fn)(arg(I).template get<std::decay_t<A>>()...));
        }
    }

    SceneObject* object_ = nullptr;
    std::shared_ptr<int> alive_ = std::make_shared<int>(0);
    bool awoken_ = false;
    bool started_ = false;
    bool no_fixed_update_ = false;  // skipped at physics steps from now on
    std::map<std::string, std::function<nlohmann::json(const nlohmann::json&)>> operations_;
    std::vector<MethodName> method_names_;
};

/// The component as a `T`, or null when it is not one. A final type is known by its exact type,
/// cheaper to compare than a cast that walks the class tree: the interface layout looks for its
/// components on every shown widget, and for the canvases among all the scene's, each frame.
template <class T>
T* ComponentAs(Component* c) {
    if constexpr (std::is_final_v<T>) {
        const Component& component = *c;
        return typeid(component) == typeid(T) ? static_cast<T*>(c) : nullptr;
    } else {
        return dynamic_cast<T*>(c);
    }
}

}  // namespace fd
