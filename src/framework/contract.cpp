/*
 * Reduces the ways to name a contract's target to one object, so that a component and its scene
 * object lead to the same contract, and ties subscriptions to that object's life.
 */
#include "framework/contract.h"

namespace Tarnwick::Common {
namespace {

template <class T>
T& Require(T* object, const char* argumentName) {
    if (object == nullptr || object->IsDestroyed()) {
        throw std::invalid_argument(argumentName);
    }
    return *object;
}

} // namespace

engine::Object& ContractBase::TargetOf(engine::Component* component) {
    return Require(component, "component").GetSceneObject();
}

engine::Object& ContractBase::TargetOf(engine::SceneObject* sceneObject) {
    return Require(sceneObject, "sceneObject");
}

engine::Object& ContractBase::TargetOf(engine::Object* obj) {
    return Require(obj, "obj");
}

engine::Subscription Extensions::IDisposableExtension::AddTo(const engine::Subscription& disposable,
                                                             const ContractBase* contract) {
    if (auto* target =
            engine::As<engine::SceneObject>(contract ? contract->Target.Get() : nullptr)) {
        return disposable.AddTo(*target);
    }
    // Reached for a null contract, and for a target that is no scene object: nothing would end the
    // subscription later, so the caller gets it back already ended.
    disposable.Dispose();
    return disposable;
}

} // namespace Tarnwick::Common
