#pragma once

#include "engine/animation/animator.h"
#include "engine/physics/character_controller.h"
#include "engine/scene/rect_transform.h"

/// The first `T` on the component's object, or null. One that is absent is looked for again at
/// every call.
template <class T>
T* CachedSibling(const engine::Component& self, engine::Ref<T>& cache) {
    if (!cache) {
        cache = self.GetComponent<T>();
    }
    return cache.Get();
}

/// Gives a behaviour class quick access to the usual components of its object.
template <class Base>
class WithSiblings : public Base {
    ENGINE_TYPE(WithSiblings, Base)

public:
    engine::SceneObject& ThisSceneObject() const { return this->GetSceneObject(); }
    engine::Transform& ThisTransform() const { return this->GetTransform(); }
    /// These three are null when the object has none.
    engine::RectTransform* ThisRectTransform() const {
        return ThisSceneObject().GetRectTransform();
    }
    engine::CharacterController* ChController() const {
        return CachedSibling(*this, _chController);
    }
    engine::Animator* ThisAnimator() const { return CachedSibling(*this, _animator); }

protected:
    WithSiblings() = default;

private:
    mutable engine::Ref<engine::CharacterController> _chController;
    mutable engine::Ref<engine::Animator> _animator;
};
