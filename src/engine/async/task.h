#pragma once

#include <optional>
#include <stdexcept>
#include <utility>

#include "engine/async/coroutine.h"

namespace engine {

template <class T>
struct TaskState : Coroutine {
    std::optional<T> result;
};

template <>
struct TaskState<void> : Coroutine {};

template <class T>
struct TaskPromise : PromiseBase {
    using PromiseBase::PromiseBase;
    void return_value(T value) { static_cast<TaskState<T>&>(*Self()).result = std::move(value); }
};

template <>
struct TaskPromise<void> : PromiseBase {
    using PromiseBase::PromiseBase;
    void return_void() {}
};

/// Asynchronous work that starts at once. Dropping the Task does not end it; what it throws is
/// then logged. A member coroutine of an Object goes on while that owner is inactive, and is
/// unwound, never resumed, once the owner is destroyed; so is whoever awaits it.
/// Coroutines take their parameters by value, and a lambda with captures is never one.
template <class T = void>
class Task {
public:
    struct promise_type : TaskPromise<T> {
        template <class... Parameters>
        explicit promise_type(const Parameters&... parameters)
            : TaskPromise<T>(std::make_shared<TaskState<T>>(), parameters...) {}

        Task get_return_object() {
            this->Adopt(std::coroutine_handle<promise_type>::from_promise(*this));
            return Task(std::static_pointer_cast<TaskState<T>>(this->Self()));
        }

        /// Even the first stretch runs inside Coroutine::Resume.
        auto initial_suspend() {
            struct StartAtOnce : std::suspend_always {
                void await_suspend(Waiter self) { self.coroutine->Start(); }
            };
            return StartAtOnce{};
        }
    };

    Task(Task&&) noexcept = default;
    Task& operator=(Task other) noexcept {
        std::swap(_state, other._state);
        return *this;
    }

    ~Task() {
        if (_state) {
            _state->Detach();
        }
    }

    /// Whether it has returned or thrown.
    bool IsDone() const { return _state->IsFinished(); }

    /// What it returned; throws what it threw, or std::logic_error when it is not done.
    T Result() const {
        if (!IsDone()) {
            throw std::logic_error("the task is not done");
        }
        _state->RethrowFailure();
        if constexpr (!std::is_void_v<T>) {
            return *_state->result;
        }
    }

    /// Unwinds the task when the group is cleared. A task that it is awaiting goes on.
    Subscription AddTo(SubscriptionGroup& group) const { return Subscription(_state).AddTo(group); }

    bool await_ready() const { return IsDone(); }
    void await_suspend(Waiter waiter) const { _state->AddWaiter(std::move(waiter.coroutine)); }
    T await_resume() const { return Result(); }

private:
    explicit Task(std::shared_ptr<TaskState<T>> state) : _state(std::move(state)) {}

    std::shared_ptr<TaskState<T>> _state;
};

} // namespace engine
