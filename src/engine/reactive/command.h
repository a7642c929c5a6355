#pragma once

#include <memory>

#include "engine/reactive/stream.h"

namespace engine {

/// A signal that anybody who holds it may execute. It reaches the subscribers of that moment, in
/// subscription order: one disposed meanwhile is skipped, one added meanwhile misses it.
template <class T = Unit>
class Command : public StreamSource<Command<T>, T> {
public:
    Command() = default;
    Command(const Command&) = delete;
    Command& operator=(const Command&) = delete;

    void Execute(const T& value) const {
        // A handler may destroy this command.
        std::shared_ptr(_observers)->Send(value);
    }

    void Execute() const
        requires std::same_as<T, Unit>
    {
        Execute(Unit{});
    }

    Stream<T> AsStream() const {
        return Stream<T>([weak = std::weak_ptr(_observers)](const auto& observer) {
            if (const auto observers = weak.lock()) {
                observers->Add(observer);
            } else {
                observer->Dispose();
            }
        });
    }

private:
    std::shared_ptr<ObserverList> _observers = std::make_shared<ObserverList>();
};

} // namespace engine
