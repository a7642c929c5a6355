#pragma once

#include <any>
#include <map>
#include <string>
#include <type_traits>
#include <typeindex>
#include <utility>

#include "engine/reactive/event.h"
#include "engine/scene/behaviour.h"

/// A bus of events that are keyed by name, kept by the scene's one active manager. Without a
/// manager StopListening does nothing, and the other operations throw std::logic_error.
class EventManager : public engine::Behaviour {
    ENGINE_TYPE(EventManager, engine::Behaviour)

public:
    using Listener = engine::Delegate<>;
    using ParamListener = engine::Delegate<const std::any&>;

    static void Describe(engine::TypeBuilder<EventManager>& type);

    /// Null, with an error logged, when the scene has none.
    static EventManager* Instance();

    static void StartListening(const std::string& name, const Listener& listener);
    static void StartListening(const std::string& name, const ParamListener& listener);
    static void StopListening(const std::string& name, const Listener& listener);
    static void StopListening(const std::string& name, const ParamListener& listener);

    static void TriggerEvent(const std::string& name);
    /// Reaches the listeners that take a parameter, then those that take none.
    static void TriggerEvent(const std::string& name, const std::any& param);

    /// A typed listener hears only the triggers that name the same types:
    /// `TriggerEvent<int, float>("Hit", 3, 0.5f)`.
    template <class First, class... Rest>
    static void StartListening(const std::string& name,
                               const engine::Delegate<First, Rest...>& listener) {
        Required().TypedEvent<First, Rest...>(name).Add(listener);
    }

    template <class First, class... Rest>
    static void StopListening(const std::string& name,
                              const engine::Delegate<First, Rest...>& listener) {
        if (EventManager* manager = Known()) {
            manager->TypedEvent<First, Rest...>(name).Remove(listener);
        }
    }

    template <class First, class... Rest>
    static void TriggerEvent(const std::string& name, std::type_identity_t<First> first,
                             std::type_identity_t<Rest>... rest) {
        Required().TypedEvent<First, Rest...>(name)(first, rest...);
    }

    /// Whether subscriptions and triggers are written to the log, as errors.
    bool EnableLogging = false;

private:
    /// The manager that Instance found last, if it is still there.
    static EventManager* Known();
    static EventManager& Required();
    void Trace(const std::string& text) const;

    template <class... Args>
    engine::Event<Args...>& TypedEvent(const std::string& name) {
        using Event = engine::Event<Args...>;
        const auto entry = _typedEvents.try_emplace({name, typeid(Event)}, Event()).first;
        return std::any_cast<Event&>(entry->second);
    }

    std::map<std::string, engine::Event<>> _eventDictionary;
    std::map<std::string, engine::Event<const std::any&>> _eventParamDictionary;
    std::map<std::pair<std::string, std::type_index>, std::any> _typedEvents;
};
