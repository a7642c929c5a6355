#include "utilities/behaviour_extensions.h"

#include <utility>

#include "engine/async/waits.h"

namespace BehaviourExtensions {
namespace {

engine::Routine Timer(float delay, bool repeatable, bool ignoreTimeScale,
                      std::function<void()> action) {
    bool waits = !ignoreTimeScale || delay > 0;
    do {
        if (std::exchange(waits, true)) {
            co_await (ignoreTimeScale ? engine::RealSeconds(delay) : engine::Seconds(delay));
        }
        if (action) {
            action();
        }
    } while (repeatable);
}

} // namespace

engine::RoutineHandle StartBehaviourTimer(engine::Ref<engine::Behaviour> behaviour, float delay,
                                          bool repeatable, bool ignoreTimeScale,
                                          std::function<void()> action) {
    if (!behaviour) {
        return {};
    }
    return behaviour->StartRoutine(Timer(delay, repeatable, ignoreTimeScale, std::move(action)));
}

void StopBehaviourTimer(engine::Ref<engine::Behaviour> behaviour, engine::RoutineHandle& handle) {
    const engine::RoutineHandle timer = std::exchange(handle, {});
    if (behaviour) {
        behaviour->StopRoutine(timer);
    }
}

} // namespace BehaviourExtensions
