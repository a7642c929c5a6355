/*
 * Drives a coroutine frame from its first stretch to its destruction. Resume and disposal both
 * lead to End, which destroys the frame once and then passes the outcome on to the waiters.
 */
#include "engine/async/coroutine.h"

#include <utility>

#include "engine/async/scheduler.h"
#include "engine/core/log.h"

namespace engine {

void Coroutine::Adopt(std::coroutine_handle<> frame, const Object* owner) {
    _frame = frame;
    _owner = owner;
}

void Coroutine::Start() {
    const auto self = shared_from_this();
    Resume();
    // Most tasks never wait, and so never need an entry anywhere.
    if (IsDisposed()) {
        return;
    }
    Scheduler::Current().Track(*this);
    if (const Object* owner = _owner.Get()) {
        Subscription(self).AddTo(const_cast<Object&>(*owner));
    }
}

void Coroutine::Resume() {
    const auto keepAlive = shared_from_this();
    // An owner that was set but is gone by now, as opposed to none at all.
    const auto isOrphan = [this] { return !_owner.IsEmpty() && !_owner; };
    if (!IsDisposed() && !isOrphan()) {
        // While this is set, OnDispose leaves the frame alone, since a running frame must not be
        // destroyed. A disposal from inside is made good below, once the frame has suspended.
        _running = true;
        _frame.resume();
        _running = false;
        _finished = _frame.done();
    }
    if (IsDisposed()) {
        End();
    } else if (_finished || isOrphan()) {
        Dispose();
    }
}

void Coroutine::AddWaiter(std::shared_ptr<Coroutine> waiter) {
    if (_frame) {
        _waiters.push_back(std::move(waiter));
    } else {
        waiter->Dispose();
    }
}

void Coroutine::RethrowFailure() {
    if (_failure) {
        _failureSeen = true;
        std::rethrow_exception(_failure);
    }
}

void Coroutine::Detach() {
    _detached = true;
    ReportFailure();
}

void Coroutine::OnDispose() {
    if (!_running) {
        End();
    }
}

void Coroutine::End() {
    if (!_frame) {
        return;
    }
    _seat.Leave();
    // Emptied before it is destroyed, so that a nested call to End returns at once.
    std::exchange(_frame, nullptr).destroy();
    for (const auto& waiter : std::exchange(_waiters, {})) {
        if (_finished) {
            waiter->Resume();
        } else {
            waiter->Dispose();
        }
    }
    // Detach may come before the first stretch, when there is no failure to report yet.
    if (_detached) {
        ReportFailure();
    }
}

void Coroutine::ReportFailure() {
    if (_failure && !_failureSeen) {
        Guarded(_owner.Get(), [this] { RethrowFailure(); });
    }
}

} // namespace engine
