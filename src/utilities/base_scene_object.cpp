/*
 * Gives subclasses delayed actions and a broadcast. The delays share Delay, which starts RunAfter
 * with a number of frames and an optional last wait, or runs the action directly on an inactive
 * object. Marks go through one event for the whole run, which each instance joins on creation and
 * leaves on destruction.
 */
#include "utilities/base_scene_object.h"

#include "engine/core/runtime.h"
#include "engine/physics/rigid_body.h"
#include "engine/reactive/event.h"
#include "utilities/pennick_log.h"

namespace {

struct Marks {
    engine::Event<TriggerMark> onTrigger;
};

// The parameters are taken by value, as the routine goes on after its caller has returned.
engine::Routine RunAfter(int frames, std::optional<engine::FrameWait> lastWait,
                         std::function<void()> action) {
    for (int i = 0; i < frames; ++i) {
        co_await engine::NextFrame();
    }
    if (lastWait) {
        co_await *lastWait;
    }
    if (action) {
        action();
    }
}

} // namespace

engine::RigidBody* BaseSceneObject::ThisRigidbody() const {
    return CachedSibling(*this, _rigidbody);
}

void BaseSceneObject::OnCreated() {
    if (engine::Animator* animator = ThisAnimator()) {
        animator->SetLogsWarnings(false);
    }
    engine::RunScoped<Marks>().onTrigger.Add(this, &BaseSceneObject::OnTrigger);
}

void BaseSceneObject::OnDestroyed() {
    engine::RunScoped<Marks>().onTrigger.Remove(this, &BaseSceneObject::OnTrigger);
}

void BaseSceneObject::Trigger(TriggerMark mark) {
    engine::RunScoped<Marks>().onTrigger(mark);
}

engine::RoutineHandle BaseSceneObject::Call(float seconds, Action action) {
    return Delay(1, engine::Seconds(seconds), std::move(action));
}

engine::RoutineHandle BaseSceneObject::OnNextFrame(Action action) {
    // The one frame is what sets this apart from OnEndOfFrame, which passes 0.
    return Delay(1, engine::EndOfFrame(), std::move(action));
}

engine::RoutineHandle BaseSceneObject::OnEndOfFrame(Action action) {
    return Delay(0, engine::EndOfFrame(), std::move(action));
}

engine::RoutineHandle BaseSceneObject::OnFixedUpdate(Action action) {
    return Delay(0, engine::PhysicsStep(), std::move(action));
}

engine::RoutineHandle BaseSceneObject::WaitForFrames(int count, Action action) {
    // With a count of 0 or less the routine goes straight to the action.
    return Delay(count, std::nullopt, std::move(action));
}

void BaseSceneObject::WaitingForInitialize(engine::Ref<engine::Object> object, Action action) {
    Pennick::Utils::PennickLog::Log(object);
    // A Ref that is empty or has lost its object never gets one again, so the wait ends at once
    // or never. It needs no routine, which an inactive object could not start.
    if (object && action) {
        action();
    }
}

engine::RoutineHandle BaseSceneObject::Delay(int frames, std::optional<engine::FrameWait> lastWait,
                                             Action action) {
    if (GetSceneObject().IsActiveInHierarchy()) {
        return StartRoutine(RunAfter(frames, lastWait, std::move(action)));
    }
    // The action has run before the caller gets the empty handle, so even a Call of 5 seconds does
    // not wait here.
    if (action) {
        action();
    }
    return {};
}
