#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/reactive/subscription.h"

namespace engine {

/// What an Observer does apart from taking values.
class ObserverBase : public Disposable {
public:
    /// Tells the subscriber that nothing more will come, and ends the subscription.
    void Complete();
    /// Disposes `other` together with this observer.
    void Hold(Subscription other);

protected:
    explicit ObserverBase(std::function<void()> onCompleted);

    /// Runs a handler, logging what it throws. A handler that ends its own subscription keeps
    /// its captures until it has returned.
    template <class Handler>
    void Deliver(const Handler& handler) {
        if (IsDisposed()) {
            return;
        }
        ++_deliveries;
        try {
            handler();
        } catch (...) {
            ReportFailure();
        }
        if (--_deliveries == 0 && IsDisposed()) {
            DropHandlers();
        }
    }

    virtual void DropHandlers();

private:
    void OnDispose() final;
    static void ReportFailure();

    std::function<void()> _onCompleted;
    SubscriptionGroup _held;
    int _deliveries = 0;
};

/// The receiving end of one subscription. Whoever calls it holds a shared_ptr to it meanwhile.
template <class T>
class Observer final : public ObserverBase {
public:
    explicit Observer(std::function<void(const T&)> onNext, std::function<void()> onCompleted = {})
        : ObserverBase(std::move(onCompleted)), _onNext(std::move(onNext)) {}

    void Next(const T& value) {
        Deliver([&] { _onNext(value); });
    }

private:
    void DropHandlers() override {
        _onNext = nullptr;
        ObserverBase::DropHandlers();
    }

    std::function<void(const T&)> _onNext;
};

/// The subscribers of one source, in subscription order. They end with the list.
class ObserverList {
public:
    ObserverList() = default;
    ObserverList(const ObserverList&) = delete;
    ObserverList& operator=(const ObserverList&) = delete;
    ~ObserverList();

    void Add(std::shared_ptr<ObserverBase> observer);

    /// Every observer in the list must be an Observer<T>.
    template <class T>
    void Send(const T& value) {
        bool metEnded = false;
        ++_deliveries;
        for (std::size_t i = 0, count = _observers.size(); i < count; ++i) {
            auto& observer = static_cast<Observer<T>&>(*_observers[i]);
            observer.Next(value);
            metEnded |= observer.IsDisposed();
        }
        --_deliveries;
        if (metEnded) {
            ShedEnded();
        }
    }

private:
    void ShedEnded();

    std::vector<std::shared_ptr<ObserverBase>> _observers;
    int _deliveries = 0;
};

} // namespace engine
