#pragma once

#include <map>
#include <unordered_map>

#include "engine/reactive/event.h"
#include "engine/scene/component.h"
#include "utilities/event_params.h"

namespace Pennick::Utils {

/// A publish-and-subscribe bus keyed by event codes. Listeners subscribe globally or for one scene
/// object, and are called in the order they subscribed. A missing target logs an error.
class IBroadcaster {
public:
    using Listener = engine::Delegate<EventParams>;
    using Target = engine::Ref<engine::SceneObject>;

    virtual ~IBroadcaster() = default;

    virtual void SetListener(bool isSubscribe, int code, const Listener& listener) = 0;
    virtual void AddListener(int code, const Listener& listener) = 0;
    virtual void AddListener(Target target, int code, const Listener& listener) = 0;
    virtual void RemoveListener(int code, const Listener& listener) = 0;
    virtual void RemoveListener(Target target, int code, const Listener& listener) = 0;

    /// Reaches the global listeners only.
    virtual void Invoke(int code, const EventParams& args) = 0;
    /// With `requireReceiver`, logs an error if the object has never had a listener for the code.
    virtual void Invoke(Target target, int code, bool requireReceiver, const EventParams& args) = 0;
    virtual void Invoke(engine::Ref<engine::Component> target, int code, bool requireReceiver,
                        const EventParams& args) = 0;

    virtual void ClearAndRemoveAllListeners() = 0;
    /// Logs the names of the code's global listeners.
    virtual void PrintListenersFor(int code) const = 0;
};

class Broadcaster : public IBroadcaster {
public:
    /// The listeners of one code. The first is always one that does nothing.
    class InternalEvent {
    public:
        InternalEvent() { RemoveAllListeners(); }

        int ListenerCount() const { return static_cast<int>(_event.Handlers().size()); }
        bool IsEmpty() const { return ListenerCount() == 0; }
        void AddListener(const Listener& listener) { _event.Add(listener); }
        void RemoveListener(const Listener& listener) { _event.Remove(listener); }
        void RemoveAllListeners();
        void Invoke(const EventParams& args) const { _event(args); }
        void PrintListeners() const;

    private:
        static void DoNothing(EventParams args);

        engine::Event<EventParams> _event;
    };

    /// Events by code. A code keeps its entry, listeners or not, until the table is cleared.
    class InternalEventCollection {
    public:
        void AddListener(int code, const Listener& listener);
        void RemoveListener(int code, const Listener& listener);
        /// Whether the code has an entry.
        bool Invoke(int code, const EventParams& args) const;
        void PrintListenersFor(int code) const;
        void Clear() { _events.clear(); }

        auto begin() const { return _events.begin(); }
        auto end() const { return _events.end(); }

    private:
        std::map<int, InternalEvent> _events;
    };

    /// The run's bus.
    static Broadcaster& Instance();

    void SetListener(bool isSubscribe, int code, const Listener& listener) override;
    void AddListener(int code, const Listener& listener) override;
    void AddListener(Target target, int code, const Listener& listener) override;
    void RemoveListener(int code, const Listener& listener) override;
    void RemoveListener(Target target, int code, const Listener& listener) override;
    void Invoke(int code, const EventParams& args) override;
    void Invoke(Target target, int code, bool requireReceiver, const EventParams& args) override;
    void Invoke(engine::Ref<engine::Component> target, int code, bool requireReceiver,
                const EventParams& args) override;
    void ClearAndRemoveAllListeners() override;
    void PrintListenersFor(int code) const override;

private:
    InternalEventCollection _defaultEventCollection;
    std::unordered_map<Target, InternalEventCollection> _objectEventCollections;
};

} // namespace Pennick::Utils
