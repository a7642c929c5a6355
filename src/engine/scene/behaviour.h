#pragma once

#include <string_view>

#include "engine/async/routine.h"
#include "engine/core/roster.h"
#include "engine/reactive/subscription.h"
#include "engine/scene/component.h"
#include "engine/scene/transform.h"

namespace engine {

/// A component that takes part in the frame loop. It is called only for the hooks that its type
/// declares, in the order in which the behaviours were enabled. A copy of its object runs none of
/// its routines and none of its pending calls.
class Behaviour : public Component {
    ENGINE_TYPE(Behaviour, Component)

public:
    /// Runs the routine to its first wait. It ends when the scene object is deactivated or this
    /// behaviour is destroyed, not when the behaviour is only disabled. On an inactive object
    /// this logs an error and gives an empty handle.
    RoutineHandle StartRoutine(Routine routine);
    void StopAllRoutines();
    /// Stops the routine if it runs on this behaviour, and leaves one of another alone.
    void StopRoutine(const RoutineHandle& routine) const;

    /// Calls the described method of that name after `seconds` of game time, even if the object
    /// is inactive by then. Throws std::invalid_argument when there is no such method.
    void CallLater(std::string_view methodName, float seconds);
    /// Drops every pending call of that method.
    void CancelCalls(std::string_view methodName);

protected:
    Behaviour() = default;

    /// Once, before the behaviour's first other per-frame hook.
    virtual void OnFirstFrame() {}
    virtual void OnPhysicsStep() {}
    virtual void OnFrame() {}
    virtual void OnAfterFrame() {}
    /// Just before a camera on the same object draws.
    virtual void OnBeforeRender() {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    /// Before any teardown, to every behaviour that has been created.
    virtual void OnApplicationQuit() {}

private:
    friend class Scene;

    struct PendingCall {
        const MethodInfo* method;
        Subscription timer;
    };

    void JoinFrameLoop() final;
    void LeaveFrameLoop() final;
    void OnObjectDeactivated() final;

    SubscriptionGroup _routines;
    std::vector<PendingCall> _pendingCalls;
    Seat _firstFrameSeat;
    Seat _physicsStepSeat;
    Seat _frameSeat;
    Seat _afterFrameSeat;
    bool _hadFirstFrame = false;
};

} // namespace engine
