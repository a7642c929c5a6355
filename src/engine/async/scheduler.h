#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/async/waits.h"
#include "engine/core/roster.h"
#include "engine/reactive/stream.h"

namespace engine {

/// Keeps all that waits for the frame loop: coroutines, timers and posted work. Whatever is added
/// while its own kind is being run waits for the next turn.
class Scheduler {
public:
    static Scheduler& Current();

    void Track(Coroutine& coroutine) { _coroutines.Add(coroutine, coroutine._seat); }
    void AddWait(const FrameWait& wait, std::shared_ptr<Coroutine> coroutine);
    void AddInterval(std::shared_ptr<Observer<Unit>> observer, float seconds, Clock clock);
    void Post(std::function<void()> work) { _posted.push_back(std::move(work)); }

    void RunPostedWork();
    void FireTimers();
    void Wake(WakePoint point);
    /// Unwinds every coroutine and drops everything else.
    void EndAll();

private:
    struct Deadline {
        Clock clock;
        double moment;
        std::int64_t firstFrame;

        bool HasCome() const;
    };

    struct Wait {
        Deadline deadline;
        std::shared_ptr<Coroutine> coroutine;
    };

    struct Ticker {
        Deadline deadline;
        float period;
        std::shared_ptr<Observer<Unit>> observer;
    };

    static constexpr int WakePointCount = static_cast<int>(WakePoint::EndOfFrame) + 1;

    Roster<Coroutine> _coroutines;
    std::array<std::vector<Wait>, WakePointCount> _waits;
    std::vector<Ticker> _tickers;
    std::vector<std::function<void()>> _posted;
};

} // namespace engine
