#include "utilities/broadcaster.h"

#include <fmt/core.h>

#include "engine/core/runtime.h"
#include "utilities/pennick_log.h"

namespace Pennick::Utils {

void Broadcaster::InternalEvent::DoNothing(EventParams) {}

void Broadcaster::InternalEvent::RemoveAllListeners() {
    _event.Clear();
    _event.Add(&DoNothing);
}

void Broadcaster::InternalEvent::PrintListeners() const {
    for (const Listener& listener : _event.Handlers()) {
        PennickLog::LogError(listener.Name());
    }
}

void Broadcaster::InternalEventCollection::AddListener(int code, const Listener& listener) {
    _events[code].AddListener(listener);
}

void Broadcaster::InternalEventCollection::RemoveListener(int code, const Listener& listener) {
    if (const auto found = _events.find(code); found != _events.end()) {
        found->second.RemoveListener(listener);
    }
}

bool Broadcaster::InternalEventCollection::Invoke(int code, const EventParams& args) const {
    const auto found = _events.find(code);
    if (found == _events.end()) {
        return false;
    }
    found->second.Invoke(args);
    return true;
}

void Broadcaster::InternalEventCollection::PrintListenersFor(int code) const {
    if (const auto found = _events.find(code); found != _events.end()) {
        found->second.PrintListeners();
    } else {
        PennickLog::LogError(fmt::format("No listeners for event with code {}", code));
    }
}

Broadcaster& Broadcaster::Instance() {
    return engine::RunScoped<Broadcaster>();
}

void Broadcaster::SetListener(bool isSubscribe, int code, const Listener& listener) {
    if (isSubscribe) {
        AddListener(code, listener);
    } else {
        RemoveListener(code, listener);
    }
}

void Broadcaster::AddListener(int code, const Listener& listener) {
    _defaultEventCollection.AddListener(code, listener);
}

void Broadcaster::AddListener(Target target, int code, const Listener& listener) {
    if (!target) {
        PennickLog::LogError("Trying to add listener, but target game object in null");
        return;
    }
    _objectEventCollections[target].AddListener(code, listener);
}

void Broadcaster::RemoveListener(int code, const Listener& listener) {
    _defaultEventCollection.RemoveListener(code, listener);
}

void Broadcaster::RemoveListener(Target target, int code, const Listener& listener) {
    if (!target) {
        PennickLog::LogError("Trying to remove listener, but target game object in null");
        return;
    }
    if (const auto table = _objectEventCollections.find(target);
        table != _objectEventCollections.end()) {
        table->second.RemoveListener(code, listener);
    }
}

void Broadcaster::Invoke(int code, const EventParams& args) {
    _defaultEventCollection.Invoke(code, args);
}

void Broadcaster::Invoke(Target target, int code, bool requireReceiver, const EventParams& args) {
    if (!target) {
        PennickLog::LogError("Target game object is null");
        return;
    }
    const auto table = _objectEventCollections.find(target);
    if (table == _objectEventCollections.end()) {
        if (requireReceiver) {
            PennickLog::LogError(
                fmt::format("Target game object {} doesn't registered", target->Name()));
        }
    } else if (!table->second.Invoke(code, args) && requireReceiver) {
        PennickLog::LogError(fmt::format(
            "Unable to find any event with code {} that is registered for game object {}", code,
            target->Name()));
    }
}

void Broadcaster::Invoke(engine::Ref<engine::Component> target, int code, bool requireReceiver,
                         const EventParams& args) {
    if (!target) {
        PennickLog::LogError("Target component is null");
        return;
    }
    Invoke(target->GetSceneObject(), code, requireReceiver, args);
}

void Broadcaster::ClearAndRemoveAllListeners() {
    _defaultEventCollection.Clear();
    _objectEventCollections.clear();
}

void Broadcaster::PrintListenersFor(int code) const {
    _defaultEventCollection.PrintListenersFor(code);
}

} // namespace Pennick::Utils
