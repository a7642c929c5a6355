/*
 * Relays the engine's periodic calls through one object that is kept across scenes. Instance finds
 * or creates that object and shares it with IsAlive through run-scoped storage. UpdatableBehaviour
 * subscribes its own virtual methods there and takes them back when it is destroyed, asking
 * IsAlive first because Instance would otherwise create a provider during teardown.
 */
#include "infosystems/update_provider.h"

#include <algorithm>

#include "engine/core/runtime.h"
#include "engine/core/time.h"
#include "engine/scene/scene.h"
#include "utilities/pennick_log.h"

namespace Tarnwick::Common {
namespace {

// A type of its own, by which RunScoped hands Instance and IsAlive the same reference.
struct CurrentProvider {
    engine::Ref<UpdateProvider> provider;
};

template <class... Args>
void AddOnce(engine::Event<Args...>& event, const engine::Delegate<Args...>& callback) {
    // A second equal entry would call the subscriber twice in each relay.
    if (std::ranges::count(event.Handlers(), callback) == 0) {
        event.Add(callback);
    }
}

} // namespace

UpdateProvider& UpdateProvider::Instance() {
    engine::Ref<UpdateProvider>& current = engine::RunScoped<CurrentProvider>().provider;
    // Tests the reference and not _alive: after the application quits, an object that still exists
    // is returned without being marked alive again.
    if (!current) {
        engine::Scene& scene = engine::Scene::Current();
        // A provider already placed in the scene is adopted, with an error in the log, so that no
        // second one relays beside it.
        current = scene.FindComponent<UpdateProvider>();
        if (current) {
            Pennick::Utils::PennickLog::LogError("Dont create UpdateProvider manually");
        } else {
            current = scene.CreateObject(StaticType().Name()).AddComponent<UpdateProvider>();
        }
        current->GetSceneObject().KeepAcrossScenes();
        current->_alive = true;
    }
    return *current;
}

bool UpdateProvider::IsAlive() {
    const engine::Ref<UpdateProvider>& current = engine::RunScoped<CurrentProvider>().provider;
    // The reference alone is not enough, since quitting clears the flag while the object may still
    // exist.
    return current && current->_alive;
}

void UpdateProvider::SubscribeUpdate(const engine::Delegate<float>& callback) {
    AddOnce(OnUpdate, callback);
}

void UpdateProvider::SubscribeFixedUpdate(const engine::Delegate<>& callback) {
    AddOnce(OnFixedUpdate, callback);
}

void UpdateProvider::SubscribeLateUpdate(const engine::Delegate<>& callback) {
    AddOnce(OnLateUpdate, callback);
}

void UpdateProvider::OnFrame() {
    OnUpdate.RaiseUnguarded(engine::Time::Delta());
}

// Nothing records which calls were chosen, so all three are withdrawn. The provider can outlast
// this object, and an entry left behind would still refer to it.
void UpdatableBehaviour::OnDestroyed() {
    UnsubscribeUpdate();
    UnsubscribeFixedUpdate();
    UnsubscribeLateUpdate();
}

void UpdatableBehaviour::SubscribeUpdate() {
    // The callback pairs this object with the virtual method, so the subclass's override runs; the
    // removal must name the same pair.
    UpdateProvider::Instance().SubscribeUpdate({this, &UpdatableBehaviour::OnProviderUpdate});
}

void UpdatableBehaviour::SubscribeFixedUpdate() {
    UpdateProvider::Instance().SubscribeFixedUpdate(
        {this, &UpdatableBehaviour::OnProviderFixedUpdate});
}

void UpdatableBehaviour::SubscribeLateUpdate() {
    UpdateProvider::Instance().SubscribeLateUpdate(
        {this, &UpdatableBehaviour::OnProviderLateUpdate});
}

void UpdatableBehaviour::UnsubscribeUpdate() {
    if (UpdateProvider::IsAlive()) {
        UpdateProvider::Instance().OnUpdate.Remove(this, &UpdatableBehaviour::OnProviderUpdate);
    }
}

void UpdatableBehaviour::UnsubscribeFixedUpdate() {
    if (UpdateProvider::IsAlive()) {
        UpdateProvider::Instance().OnFixedUpdate.Remove(this,
                                                        &UpdatableBehaviour::OnProviderFixedUpdate);
    }
}

void UpdatableBehaviour::UnsubscribeLateUpdate() {
    if (UpdateProvider::IsAlive()) {
        UpdateProvider::Instance().OnLateUpdate.Remove(this,
                                                       &UpdatableBehaviour::OnProviderLateUpdate);
    }
}

} // namespace Tarnwick::Common
