/*
 * Ties routines, delayed calls and frame loop seats to the behaviour that owns them. Deactivating
 * the object clears the routines but leaves the delayed calls pending.
 */
#include "engine/scene/behaviour.h"

#include <stdexcept>

#include <fmt/core.h>

#include "engine/core/log.h"
#include "engine/reactive/timers.h"
#include "engine/scene/scene.h"

namespace engine {

RoutineHandle Behaviour::StartRoutine(Routine routine) {
    if (_dying || !GetSceneObject().IsActiveInHierarchy()) {
        Log::Error("A routine cannot start on an inactive object.", this);
        return {};
    }
    return std::move(routine).StartIn(_routines);
}

void Behaviour::StopAllRoutines() {
    _routines.Clear();
}

void Behaviour::StopRoutine(const RoutineHandle& routine) const {
    if (routine.RunsIn(_routines)) {
        routine.Stop();
    }
}

void Behaviour::CallLater(std::string_view methodName, float seconds) {
    // Looked up now rather than when the timer fires, so that a wrong name throws at the call that
    // gave it.
    const MethodInfo* method = GetType().FindMethod(methodName);
    if (method == nullptr) {
        throw std::invalid_argument(
            fmt::format("{} has no method \"{}\"", GetType().Name(), methodName));
    }
    // CancelCalls only disposes of timers and a fired call stays listed, so spent entries remain
    // until the next CallLater sweeps them out here.
    std::erase_if(_pendingCalls, [](const PendingCall& call) { return !call.timer.IsActive(); });
    _pendingCalls.push_back(
        {method, Timer(seconds).Subscribe([this, method] { method->call(*this); }).AddTo(*this)});
}

void Behaviour::CancelCalls(std::string_view methodName) {
    for (const PendingCall& call : _pendingCalls) {
        if (call.method->name == methodName) {
            call.timer.Dispose();
        }
    }
}

void Behaviour::JoinFrameLoop() {
    Scene::Current().Enlist(*this);
}

void Behaviour::LeaveFrameLoop() {
    for (Seat* seat : {&_firstFrameSeat, &_physicsStepSeat, &_frameSeat, &_afterFrameSeat}) {
        seat->Leave();
    }
}

void Behaviour::OnObjectDeactivated() {
    StopAllRoutines();
}

} // namespace engine
