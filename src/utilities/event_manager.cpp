#include "utilities/event_manager.h"

#include <stdexcept>

#include "engine/assets/fields.h"
#include "engine/core/runtime.h"
#include "engine/scene/scene.h"

namespace {

constexpr const char* NoManager = "There must be one active EventManager in the scene.";
/// Fires too often to be worth logging.
constexpr std::string_view QuietEvent = "ResourceGenerated";

struct KnownManager {
    engine::Ref<EventManager> manager;
};

} // namespace

void EventManager::Describe(engine::TypeBuilder<EventManager>& type) {
    type.Field("EnableLogging", &EventManager::EnableLogging);
}

EventManager* EventManager::Known() {
    return engine::RunScoped<KnownManager>().manager.Get();
}

EventManager* EventManager::Instance() {
    engine::Ref<EventManager>& manager = engine::RunScoped<KnownManager>().manager;
    if (!manager) {
        manager = engine::Scene::Current().FindComponent<EventManager>();
    }
    if (!manager) {
        engine::Log::Error(NoManager);
    }
    return manager.Get();
}

EventManager& EventManager::Required() {
    EventManager* manager = Instance();
    if (manager == nullptr) {
        throw std::logic_error(NoManager);
    }
    return *manager;
}

void EventManager::StartListening(const std::string& name, const Listener& listener) {
    EventManager& manager = Required();
    manager._eventDictionary[name].Add(listener);
    manager.Trace("Subscribed to " + name);
}

void EventManager::StartListening(const std::string& name, const ParamListener& listener) {
    EventManager& manager = Required();
    manager._eventParamDictionary[name].Add(listener);
    manager.Trace("[P] Subscribed to " + name);
}

void EventManager::StopListening(const std::string& name, const Listener& listener) {
    if (EventManager* manager = Known()) {
        manager->_eventDictionary[name].Remove(listener);
        manager->Trace("Unsubscribed from " + name);
    }
}

void EventManager::StopListening(const std::string& name, const ParamListener& listener) {
    if (EventManager* manager = Known()) {
        manager->_eventParamDictionary[name].Remove(listener);
        manager->Trace("[P] Unsubscribed from " + name);
    }
}

void EventManager::TriggerEvent(const std::string& name) {
    EventManager& manager = Required();
    if (name != QuietEvent) {
        manager.Trace("Firing " + name);
    }
    manager._eventDictionary[name]();
}

void EventManager::TriggerEvent(const std::string& name, const std::any& param) {
    EventManager& manager = Required();
    manager.Trace("[P] Firing " + name);
    manager._eventParamDictionary[name](param);
    manager._eventDictionary[name]();
}

void EventManager::Trace(const std::string& text) const {
    if (EnableLogging) {
        engine::Log::Error(text, this);
    }
}
