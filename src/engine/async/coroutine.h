#pragma once

#include <concepts>
#include <coroutine>
#include <exception>
#include <memory>
#include <vector>

#include "engine/core/ref.h"
#include "engine/core/roster.h"
#include "engine/reactive/subscription.h"

namespace engine {

/// The life of one Task or Routine. Everything that resumes a coroutine goes through here, which
/// is why none ever runs after its end. Disposing it unwinds it: at once when it is waiting, at
/// its next wait when it is running.
class Coroutine : public Disposable {
public:
    /// Takes over the frame. The coroutine ends with `owner`, if it has one, or else with the run.
    void Adopt(std::coroutine_handle<> frame, const Object* owner);
    /// Lets the coroutine run to its first wait.
    void Start();
    /// Does nothing once the coroutine has ended.
    void Resume();

    /// Whether it ran to its end or threw, as opposed to waiting or having been unwound.
    bool IsFinished() const { return _finished; }
    /// Resumes `waiter` when this one finishes, and unwinds it when this one is unwound.
    void AddWaiter(std::shared_ptr<Coroutine> waiter);

    void SetFailure(std::exception_ptr failure) { _failure = std::move(failure); }
    /// Throws what the coroutine threw, if anything; that then counts as seen.
    void RethrowFailure();
    /// Nobody will ask for the result, so a failure is logged.
    void Detach();

private:
    friend class Scheduler;

    void OnDispose() override;
    void End();
    void ReportFailure();

    std::coroutine_handle<> _frame;
    Ref<const Object> _owner;
    std::vector<std::shared_ptr<Coroutine>> _waiters;
    std::exception_ptr _failure;
    Seat _seat;
    bool _running = false;
    bool _finished = false;
    bool _failureSeen = false;
    bool _detached = false;
};

/// What the promises of Task and Routine share. The frame keeps its Coroutine alive.
class PromiseBase {
public:
    const std::shared_ptr<Coroutine>& Self() const { return _self; }

    std::suspend_always final_suspend() noexcept { return {}; }
    void unhandled_exception() { _self->SetFailure(std::current_exception()); }

protected:
    /// The compiler passes a member coroutine's object as the first of its parameters.
    template <class... Parameters>
    explicit PromiseBase(std::shared_ptr<Coroutine> self, const Parameters&... parameters)
        : _self(std::move(self)), _owner(OwnerAmong(parameters...)) {}

    void Adopt(std::coroutine_handle<> frame) { _self->Adopt(frame, _owner); }

private:
    static const Object* OwnerAmong() { return nullptr; }

    template <class First, class... Rest>
    static const Object* OwnerAmong(const First& first, const Rest&...) {
        if constexpr (std::derived_from<First, Object>) {
            return &first;
        } else {
            return nullptr;
        }
    }

    std::shared_ptr<Coroutine> _self;
    const Object* _owner;
};

/// What an awaitable's `await_suspend` takes: the Task or Routine that waits.
struct Waiter {
    template <std::derived_from<PromiseBase> Promise>
    Waiter(std::coroutine_handle<Promise> frame) : coroutine(frame.promise().Self()) {}

    std::shared_ptr<Coroutine> coroutine;
};

} // namespace engine
