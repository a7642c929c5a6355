#pragma once

#include <functional>

#include "engine/scene/behaviour.h"

/// Small operations on behaviours.
namespace BehaviourExtensions {

/// Runs `action` after `delay` seconds, from a routine on the behaviour, and again after each
/// further `delay` when it is `repeatable`, at most once a frame. A real-time timer without a
/// positive delay first fires inside this call. Starts nothing on a null or destroyed behaviour.
engine::RoutineHandle StartBehaviourTimer(engine::Ref<engine::Behaviour> behaviour, float delay,
                                          bool repeatable, bool ignoreTimeScale,
                                          std::function<void()> action);

inline engine::RoutineHandle StartBehaviourTimer(engine::Ref<engine::Behaviour> behaviour,
                                                 float delay, bool repeatable,
                                                 std::function<void()> action) {
    return StartBehaviourTimer(behaviour, delay, repeatable, false, std::move(action));
}

inline engine::RoutineHandle StartBehaviourTimer(engine::Ref<engine::Behaviour> behaviour,
                                                 float delay, std::function<void()> action) {
    return StartBehaviourTimer(behaviour, delay, false, false, std::move(action));
}

/// Stops the timer if it runs on `behaviour`, and empties the handle either way.
void StopBehaviourTimer(engine::Ref<engine::Behaviour> behaviour, engine::RoutineHandle& handle);

inline engine::RectTransform* RectTransform(const engine::Behaviour& behaviour) {
    return behaviour.GetSceneObject().GetRectTransform();
}

} // namespace BehaviourExtensions
