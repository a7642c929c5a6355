#pragma once

#include <memory>
#include <utility>

#include "engine/reactive/stream.h"

namespace engine {

template <class T>
class Property;

/// A view of a Property that can be read and subscribed to but not set. Copies share the value.
template <class T>
class ReadOnlyProperty : public StreamSource<ReadOnlyProperty<T>, T> {
public:
    /// A view of a value that never changes.
    explicit ReadOnlyProperty(T value = {}) : _state(std::make_shared<State>(std::move(value))) {}

    const T& Value() const { return _state->value; }

    /// The current value, at once, and then every change.
    Stream<T> AsStream() const {
        return Stream<T>([weak = std::weak_ptr(_state)](const auto& observer) {
            if (const auto state = weak.lock()) {
                state->observers.Add(observer);
                observer->Next(T(state->value));
            } else {
                observer->Dispose();
            }
        });
    }

private:
    friend class Property<T>;

    struct State {
        explicit State(T initial) : value(std::move(initial)) {}
        T value;
        ObserverList observers;
    };

    std::shared_ptr<State> _state;
};

/// A value that tells its subscribers when it changes.
template <class T>
class Property : public ReadOnlyProperty<T> {
public:
    Property() = default;
    explicit Property(T value) : ReadOnlyProperty<T>(std::move(value)) {}
    Property(const Property&) = delete;
    Property& operator=(const Property&) = delete;

    /// Silent when `value` equals the current one.
    Property& operator=(T value) {
        if (!(value == this->Value())) {
            SetAndNotify(std::move(value));
        }
        return *this;
    }

    /// Notifies whether or not the value differs.
    void SetAndNotify(T value) {
        // A handler may set the property again, or destroy it.
        const auto state = this->_state;
        state->value = value;
        state->observers.Send(value);
    }

    ReadOnlyProperty<T> AsReadOnly() const { return *this; }
};

} // namespace engine
