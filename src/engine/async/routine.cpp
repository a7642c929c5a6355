#include "engine/async/routine.h"

#include <stdexcept>
#include <utility>

namespace engine {

RoutineHandle Routine::Start() && {
    const std::shared_ptr<Coroutine> routine = std::exchange(_unstarted, nullptr);
    if (!routine) {
        throw std::logic_error("the routine has been started before");
    }
    routine->Detach();
    routine->Start();
    return RoutineHandle(routine);
}

RoutineHandle Routine::StartIn(SubscriptionGroup& group) && {
    // Joins first, so that clearing the group stops even the first stretch.
    group.Add(Subscription(_unstarted));
    return std::move(*this).Start();
}

} // namespace engine
