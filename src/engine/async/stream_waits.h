#pragma once

#include <optional>
#include <stdexcept>

#include "engine/async/coroutine.h"
#include "engine/core/runtime.h"
#include "engine/reactive/stream.h"
#include "engine/reactive/timers.h"

// A wait that the stream satisfies on subscription does not suspend. One whose source is gone
// lasts until its coroutine's owner is destroyed.
namespace engine {

/// Waits for a stream to complete, or for a time-out, and keeps the last value.
template <class T>
class [[nodiscard]] StreamWait {
public:
    enum class Resumption { AtOnce, Posted };

    StreamWait(Stream<T> stream, Resumption resumption, std::optional<float> timeout = {})
        : _stream(std::move(stream)), _resumption(resumption), _timeout(timeout) {}

    bool await_ready() {
        _stream.Subscribe([this](const T& value) { _last = value; }, [this] { Finish(); })
            .AddTo(_subscriptions);
        return _finished;
    }

    void await_suspend(Waiter waiter) {
        _waiter = std::move(waiter.coroutine);
        if (_timeout) {
            Timer(*_timeout, Clock::Real).Subscribe([this] { Finish(); }).AddTo(_subscriptions);
        }
    }

    std::optional<T> await_resume() { return std::move(_last); }

private:
    void Finish() {
        _finished = true;
        _subscriptions.Clear();
        // Resuming destroys this wait.
        const std::shared_ptr<Coroutine> waiter = std::move(_waiter);
        if (waiter && _resumption == Resumption::Posted) {
            Runtime::Current().Post([waiter] { waiter->Resume(); });
        } else if (waiter) {
            waiter->Resume();
        }
    }

    Stream<T> _stream;
    Resumption _resumption;
    std::optional<float> _timeout;
    std::optional<T> _last;
    bool _finished = false;
    std::shared_ptr<Coroutine> _waiter;
    SubscriptionGroup _subscriptions;
};

/// A StreamWait that throws std::logic_error when the stream completes without a value.
template <class T>
class [[nodiscard]] ValueWait : public StreamWait<T> {
public:
    using StreamWait<T>::StreamWait;

    T await_resume() {
        std::optional<T> value = StreamWait<T>::await_resume();
        if (!value) {
            throw std::logic_error("the awaited stream completed without a value");
        }
        return std::move(*value);
    }
};

/// `co_await FirstValue(stream)` resumes inside the delivery of that value.
template <class Self, class T>
ValueWait<T> FirstValue(const StreamSource<Self, T>& stream) {
    return {stream.First(), StreamWait<T>::Resumption::AtOnce};
}

/// Like FirstValue, but gives nothing when `realSeconds` pass first.
template <class Self, class T>
StreamWait<T> FirstValueWithin(const StreamSource<Self, T>& stream, float realSeconds) {
    return {stream.First(), StreamWait<T>::Resumption::AtOnce, realSeconds};
}

/// `co_await stream` gives the last value once the stream has completed, resuming from the queue
/// of posted work rather than inside the call that completed it.
template <class T>
ValueWait<T> operator co_await(Stream<T> stream) {
    return {std::move(stream), StreamWait<T>::Resumption::Posted};
}

} // namespace engine
