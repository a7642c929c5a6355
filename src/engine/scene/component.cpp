/*
 * Turns a component's switches into hook calls. SetEnabled, activation by the scene and
 * destruction lead to CatchUp, which compares the flags with what has already run and calls the
 * hooks that are due. Destruction sets _dying first, so a live component hears OnDisabled before
 * OnDestroyed.
 */
#include "engine/scene/component.h"

#include <utility>

#include "engine/assets/fields.h"
#include "engine/core/log.h"
#include "engine/scene/scene.h"

namespace engine {

void Component::Describe(TypeBuilder<Component>& type) {
    type.Field("enabled", &Component::SetEnabled, &Component::IsEnabled);
}

std::string Component::Label() const {
    return GetType().Name() + (_sceneObject != nullptr ? " on " + _sceneObject->Label() : "");
}

void Component::SetEnabled(bool enabled) {
    if (std::exchange(_enabled, enabled) != enabled && _sceneObject != nullptr) {
        CatchUp();
    }
}

void Component::Destroy() {
    Scene::Current()._doomed.emplace_back(this);
}

void Component::DestroyNow() {
    Scene::Current().DestroyNow(*this);
}

void Component::CatchUp() {
    // Every hook may flip the switches again, and then comes through here itself.
    const auto isActive = [this] { return !_dying && _sceneObject->IsActiveInHierarchy(); };
    if (!_created && isActive()) {
        _created = true;
        Guarded(this, [this] { OnCreated(); });
    }
    if (_created && !isActive()) {
        OnObjectDeactivated();
    }
    const bool live = _enabled && isActive();
    // Stored before the hook runs, so that a hook that calls SetEnabled is compared with the new
    // state.
    if (std::exchange(_live, live) == live) {
        return;
    }
    if (live) {
        JoinFrameLoop();
        Guarded(this, [this] { OnEnabled(); });
    } else {
        LeaveFrameLoop();
        Guarded(this, [this] { OnDisabled(); });
    }
}

void Component::NotifyDestroyed() {
    _dying = true;
    CatchUp();
    // Scene::Bury also notifies components that were already told; the flag keeps OnDestroyed to
    // one run.
    if (_created && !std::exchange(_heardDestroyed, true)) {
        Guarded(this, [this] { OnDestroyed(); });
    }
}

} // namespace engine
