#pragma once

#include <algorithm>
#include <concepts>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/ref.h"

namespace engine {

/// The dotted name of the function whose pointer has these bytes; see Delegate::Name.
std::string CallbackName(const std::string& pointerBytes);

/// A callback that can be told apart from others, so that it can be removed from an Event again.
/// One that belongs to an Object does nothing once that object is destroyed.
template <class... Args>
class Delegate {
public:
    /// An empty delegate; calling it does nothing.
    Delegate() = default;

    /// `method` of `object`. Equal to every other delegate of the same two.
    template <class Target, class Method>
        requires std::is_member_function_pointer_v<Method>
    Delegate(Target* object, Method method)
        : Delegate([object, method](Args... args) { (object->*method)(args...); }) {
        _identity.assign(reinterpret_cast<const char*>(&method), sizeof method);
        BindTo(object);
    }

    /// A closure that ends with `owner`. Equal to its own copies only.
    template <std::invocable<Args...> Closure>
    Delegate(const Object* owner, Closure closure) : Delegate(std::move(closure)) {
        BindTo(owner);
    }

    /// A described method of `target`, as an asset wires one. Equal to its own copies only.
    Delegate(Object& target, const MethodInfo& method)
        : Delegate(&target, [&target, &method](Args...) { method.call(target); }) {
        _method = &method;
    }

    /// A function, equal to every other delegate of it, or a closure, equal to its own copies only.
    template <std::invocable<Args...> Function>
        requires(!std::same_as<Function, Delegate>)
    Delegate(Function function) {
        if constexpr (std::is_pointer_v<Function>) {
            _identity.assign(reinterpret_cast<const char*>(&function), sizeof function);
        }
        _call = std::make_shared<const std::function<void(Args...)>>(std::move(function));
    }

    void operator()(Args... args) const {
        if (*this) {
            (*std::shared_ptr(_call))(args...);
        }
    }

    /// False when empty, or once its object is destroyed.
    explicit operator bool() const { return _call && (_owner.IsEmpty() || _owner); }

    /// The object that it belongs to, if that is an Object and still there.
    const Object* Owner() const { return _owner.Get(); }
    /// The described method of the owner that an asset wired; null for any other delegate.
    const MethodInfo* Method() const { return _method; }

    /// For diagnostics, such as "Pennick.Door.Open". A closure, a virtual method and a function
    /// that the program does not export are "(unnamed)".
    std::string Name() const { return CallbackName(_identity); }

    bool operator==(const Delegate& other) const {
        return _call == other._call || (!_identity.empty() && _identity == other._identity &&
                                        _target == other._target && _owner == other._owner);
    }

private:
    template <class Target>
    void BindTo(const Target* object) {
        if constexpr (std::derived_from<Target, Object>) {
            _owner = static_cast<const Object*>(object);
        } else {
            _target = object;
        }
    }

    std::shared_ptr<const std::function<void(Args...)>> _call;
    std::string _identity;
    const void* _target = nullptr;
    Ref<const Object> _owner;
    const MethodInfo* _method = nullptr;
};

/// The plain multicast. A call runs the handlers as they stood at its start, in the order they
/// were added; what one throws is logged. Assets wire methods to one by name.
template <class... Args>
class Event {
public:
    using Handler = Delegate<Args...>;

    void Add(Handler handler) {
        auto handlers = Handlers();
        handlers.push_back(std::move(handler));
        Replace(std::move(handlers));
    }

    template <class Target, class Method>
    void Add(Target* object, Method method) {
        Add(Handler(object, std::move(method)));
    }

    /// Removes the latest equal handler, if there is one.
    void Remove(const Handler& handler) {
        auto handlers = Handlers();
        const auto found = std::find(handlers.rbegin(), handlers.rend(), handler);
        if (found != handlers.rend()) {
            handlers.erase(std::next(found).base());
            Replace(std::move(handlers));
        }
    }

    template <class Target, class Method>
    void Remove(Target* object, Method method) {
        Remove(Handler(object, method));
    }

    void Clear() { _handlers.reset(); }
    bool IsEmpty() const { return _handlers == nullptr; }

    /// A copy of the list, without the handlers of destroyed objects.
    std::vector<Handler> Handlers() const {
        std::vector<Handler> handlers = _handlers ? *_handlers : std::vector<Handler>();
        std::erase_if(handlers, [](const Handler& handler) { return !handler; });
        return handlers;
    }

    void operator()(Args... args) const {
        if (const auto handlers = _handlers) {
            for (const Handler& handler : *handlers) {
                Guarded(handler.Owner(), [&] { handler(args...); });
            }
        }
    }

    /// Like a call, but the first handler that throws ends it, and the caller gets the exception.
    void RaiseUnguarded(Args... args) const {
        if (const auto handlers = _handlers) {
            for (const Handler& handler : *handlers) {
                handler(args...);
            }
        }
    }

private:
    void Replace(std::vector<Handler> handlers) {
        _handlers = handlers.empty()
                        ? nullptr
                        : std::make_shared<const std::vector<Handler>>(std::move(handlers));
    }

    std::shared_ptr<const std::vector<Handler>> _handlers;
};

} // namespace engine
