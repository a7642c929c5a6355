/*
 * Keeps the waits, tickers and posted work of the current run and carries out what is due when its
 * methods are called. Waits are sorted by wake point. A wait or ticker is due once both its frame
 * and its moment on its own clock have come.
 */
#include "engine/async/scheduler.h"

#include <algorithm>
#include <utility>

#include "engine/core/runtime_internals.h"

namespace engine {

Scheduler& Scheduler::Current() {
    return Runtime::Current().Inside().scheduler;
}

void FrameWait::await_suspend(Waiter waiter) const {
    Scheduler::Current().AddWait(*this, std::move(waiter.coroutine));
}

bool Scheduler::Deadline::HasCome() const {
    return Time::FrameNumber() >= firstFrame && Time::HasReached(clock, moment);
}

void Scheduler::AddWait(const FrameWait& wait, std::shared_ptr<Coroutine> coroutine) {
    // Other wake points skip to the next frame: a wait of 0 seconds added in frame 10 comes due in
    // frame 11 at the earliest.
    const bool thisFrameWillDo =
        wait.point == WakePoint::PhysicsStep || wait.point == WakePoint::EndOfFrame;
    const Deadline deadline{wait.clock, Time::Now(wait.clock) + wait.seconds,
                            Time::FrameNumber() + (thisFrameWillDo ? 0 : 1)};
    _waits[static_cast<int>(wait.point)].push_back({deadline, std::move(coroutine)});
}

void Scheduler::AddInterval(std::shared_ptr<Observer<Unit>> observer, float seconds, Clock clock) {
    const Deadline deadline{clock, Time::Now(clock) + seconds, Time::FrameNumber() + 1};
    _tickers.push_back({deadline, seconds, std::move(observer)});
}

void Scheduler::RunPostedWork() {
    // Work posted meanwhile lands in the fresh list and runs at the next call.
    for (const auto& work : std::exchange(_posted, {})) {
        Guarded(nullptr, work);
    }
}

void Scheduler::FireTimers() {
    // The count is taken first, so tickers added by an observer wait for the next call.
    for (std::size_t i = 0, count = _tickers.size(); i < count; ++i) {
        Ticker& ticker = _tickers[i];
        if (ticker.deadline.HasCome()) {
            // Keeps the beat, but owes no ticks for a stall.
            Deadline& next = ticker.deadline;
            // With a period of 1 and a moment of 5, a call at 5.2 sets 6, but one at 8.5 sets 8.5.
            // This comes before Next, which may add tickers and so invalidate the reference.
            next.moment = std::max(next.moment + ticker.period, Time::Now(next.clock));
            ticker.observer->Next({});
        }
    }
    std::erase_if(_tickers, [](const Ticker& ticker) { return ticker.observer->IsDisposed(); });
}

void Scheduler::Wake(WakePoint point) {
    std::vector<Wait>& waits = _waits[static_cast<int>(point)];
    for (std::size_t i = 0, count = waits.size(); i < count; ++i) {
        if (waits[i].deadline.HasCome()) {
            // The entry is emptied first, as the coroutine may add a new wait to this same list,
            // which can move its elements.
            std::exchange(waits[i].coroutine, nullptr)->Resume();
        }
    }
    std::erase_if(waits,
                  [](const Wait& wait) { return !wait.coroutine || wait.coroutine->IsDisposed(); });
}

void Scheduler::EndAll() {
    // Coroutines go first, so that waits and work added by their unwinding are dropped below.
    _coroutines.ForEach([](Coroutine& coroutine) { coroutine.Dispose(); });
    for (const Ticker& ticker : std::exchange(_tickers, {})) {
        ticker.observer->Dispose();
    }
    _waits = {};
    _posted.clear();
}

} // namespace engine
