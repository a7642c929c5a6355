#pragma once

#include <concepts>
#include <functional>
#include <memory>
#include <optional>
#include <type_traits>

#include "engine/core/time.h"
#include "engine/reactive/observer.h"

namespace engine {

/// The value of a stream that only says "now".
struct Unit {
    bool operator==(const Unit&) const = default;
};

template <class T>
class Stream;

/// Subscribing, and the operators, for anything that has an `AsStream()`.
template <class Self, class T>
class StreamSource {
public:
    /// `onNext` takes the value or nothing. What it throws is logged and the subscription goes on.
    /// The subscription also ends when its source is gone.
    template <class Handler>
    Subscription Subscribe(Handler onNext, std::function<void()> onCompleted = {}) const {
        std::function<void(const T&)> handler;
        if constexpr (std::invocable<Handler&, const T&>) {
            handler = std::move(onNext);
        } else {
            handler = [call = std::move(onNext)](const T&) mutable { call(); };
        }
        auto observer = std::make_shared<Observer<T>>(std::move(handler), std::move(onCompleted));
        Source().Connect(observer);
        return Subscription(std::move(observer));
    }

    template <std::predicate<const T&> Predicate>
    Stream<T> Where(Predicate accepts) const {
        return Pipe([accepts](Observer<T>& out, const T& value) {
            if (accepts(value)) {
                out.Next(value);
            }
        });
    }

    template <std::invocable<const T&> Convert>
    auto Select(Convert convert) const {
        using Result = std::decay_t<std::invoke_result_t<Convert, const T&>>;
        return Pipe<Result>(
            [convert](Observer<Result>& out, const T& value) { out.Next(convert(value)); });
    }

    Stream<T> Skip(int count) const {
        return Pipe([count](Observer<T>& out, const T& value) mutable {
            if (count > 0) {
                --count;
            } else {
                out.Next(value);
            }
        });
    }

    /// The first value only; then the stream completes.
    Stream<T> First() const {
        return Pipe([taken = false](Observer<T>& out, const T& value) mutable {
            if (!taken) {
                taken = true;
                out.Next(value);
                out.Complete();
            }
        });
    }

    /// Passes a value, then drops those of the next `seconds` of game time.
    Stream<T> ThrottleFirst(float seconds) const {
        return Pipe([seconds, openAt = 0.0](Observer<T>& out, const T& value) mutable {
            if (Time::HasReached(Clock::Game, openAt)) {
                openAt = Time::Now(Clock::Game) + seconds;
                out.Next(value);
            }
        });
    }

private:
    Stream<T> Source() const { return static_cast<const Self&>(*this).AsStream(); }

    /// Each subscription gets its own copy of `step`, and so its own state.
    template <class Result = T, class Step>
    Stream<Result> Pipe(Step step) const {
        return Stream<Result>([source = Source(), step](const auto& out) {
            auto in = std::make_shared<Observer<T>>(
                [out, own = step](const T& value) mutable { own(*out, value); },
                [out] { out->Complete(); });
            in->Hold(Subscription(out));
            out->Hold(Subscription(in));
            source.Connect(in);
        });
    }
};

/// Values over time. A stream is a recipe: nothing happens until somebody subscribes, and each
/// subscriber gets a run of its own. Delivery is synchronous and allocates nothing.
/// See engine/async/stream_waits.h for awaiting one.
template <class T = Unit>
class Stream : public StreamSource<Stream<T>, T> {
public:
    using Connector = std::function<void(const std::shared_ptr<Observer<T>>&)>;

    /// `connect` runs for each new subscriber: it sends it values, or connects it to a source.
    explicit Stream(Connector connect) : _connect(std::move(connect)) {}

    void Connect(const std::shared_ptr<Observer<T>>& observer) const { _connect(observer); }
    const Stream& AsStream() const { return *this; }

private:
    Connector _connect;
};

} // namespace engine
