/*
 * Ends subscriptions without pulling handlers away from a call that is still running. Observers
 * and lists both count their deliveries in progress, and drop handlers or shed ended observers
 * only when that count is zero.
 */
#include "engine/reactive/observer.h"

#include <utility>

#include "engine/core/log.h"

namespace engine {

ObserverBase::ObserverBase(std::function<void()> onCompleted)
    : _onCompleted(std::move(onCompleted)) {}

void ObserverBase::Complete() {
    // The handler may release the last other reference to this observer, which Dispose still
    // needs.
    const auto keepAlive = shared_from_this();
    if (const auto onCompleted = std::exchange(_onCompleted, nullptr)) {
        Deliver(onCompleted);
    }
    Dispose();
}

void ObserverBase::Hold(Subscription other) {
    if (IsDisposed()) {
        other.Dispose();
    } else {
        _held.Add(std::move(other));
    }
}

void ObserverBase::DropHandlers() {
    _onCompleted = nullptr;
}

void ObserverBase::OnDispose() {
    _held.Clear();
    if (_deliveries == 0) {
        DropHandlers();
    }
}

void ObserverBase::ReportFailure() {
    Log::CurrentException();
}

ObserverList::~ObserverList() {
    for (const auto& observer : std::exchange(_observers, {})) {
        observer->Dispose();
    }
}

void ObserverList::Add(std::shared_ptr<ObserverBase> observer) {
    // Ended observers go before the list grows, so its capacity follows the live ones: 8 live of 8
    // reserve 16, while 3 live of 8 reuse the room.
    if (_observers.size() == _observers.capacity()) {
        ShedEnded();
        _observers.reserve(2 * _observers.size());
    }
    _observers.push_back(std::move(observer));
}

void ObserverList::ShedEnded() {
    if (_deliveries == 0) {
        std::erase_if(_observers, [](const auto& observer) { return observer->IsDisposed(); });
    }
}

} // namespace engine
