#pragma once

#include "engine/async/coroutine.h"

namespace engine {

/// A started Routine. Dropping the handle does not stop it.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::shared_ptr<Coroutine> routine) : _routine(std::move(routine)) {}

    /// Harmless on an empty handle, after the routine's end, and from inside the routine.
    void Stop() const { Subscription(_routine).Dispose(); }
    bool IsRunning() const { return _routine && !_routine->IsDisposed(); }
    /// False for an empty handle; still true after the routine has ended.
    explicit operator bool() const { return _routine != nullptr; }
    /// Whether the routine is running as a member of `group`, where StartIn put it.
    bool RunsIn(const SubscriptionGroup& group) const {
        return group.Contains(Subscription(_routine));
    }

    /// Waits for the routine's end. If it is stopped instead, the waiter is unwound with it.
    auto operator co_await() const {
        struct Wait {
            std::shared_ptr<Coroutine> routine;
            bool await_ready() const { return !routine || routine->IsFinished(); }
            void await_suspend(Waiter waiter) const { routine->AddWaiter(waiter.coroutine); }
            void await_resume() const {}
        };
        return Wait{_routine};
    }

private:
    std::shared_ptr<Coroutine> _routine;
};

/// Timed work that does nothing until it is started, usually by Behaviour::StartRoutine. It then
/// runs at once to its first wait. What it throws is logged. A member coroutine of an Object also
/// ends with that object, wherever it was started.
class [[nodiscard]] Routine {
public:
    struct promise_type : PromiseBase {
        template <class... Parameters>
        explicit promise_type(const Parameters&... parameters)
            : PromiseBase(std::make_shared<Coroutine>(), parameters...) {}

        Routine get_return_object() {
            Adopt(std::coroutine_handle<promise_type>::from_promise(*this));
            return Routine(Self());
        }

        std::suspend_always initial_suspend() { return {}; }
        void return_void() {}
    };

    Routine(Routine&&) noexcept = default;
    Routine& operator=(Routine&&) = delete;
    ~Routine() { Subscription(_unstarted).Dispose(); }

    /// Starts it on the run itself, so that no deactivation stops it.
    RoutineHandle Start() &&;
    /// Starts it as a member of `group`, whose clearing stops it.
    RoutineHandle StartIn(SubscriptionGroup& group) &&;

private:
    explicit Routine(std::shared_ptr<Coroutine> routine) : _unstarted(std::move(routine)) {}

    std::shared_ptr<Coroutine> _unstarted;
};

} // namespace engine
