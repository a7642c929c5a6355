#pragma once

#include <string>

#include "engine/core/object.h"
#include "engine/core/ref.h"
#include "engine/scene/scene_object.h"

namespace engine {

class Transform;

/// One aspect of a scene object, which owns it. It has no object yet inside its constructor.
/// What a hook throws is logged.
class Component : public Object {
    ENGINE_TYPE(Component, Object)

public:
    static void Describe(TypeBuilder<Component>& type);

    SceneObject& GetSceneObject() const { return *_sceneObject; }
    Transform& GetTransform() const { return _sceneObject->GetTransform(); }
    /// The scene object's name.
    const std::string& Name() const { return _sceneObject->Name(); }
    std::string Label() const override;

    /// The first `T` on the same object, or null.
    template <class T>
    T* GetComponent() const {
        return _sceneObject->GetComponent<T>();
    }

    bool IsEnabled() const { return _enabled; }
    /// Runs the enabled or disabled hook at once, if that is a real change.
    void SetEnabled(bool enabled);
    bool IsActiveAndEnabled() const { return _enabled && _sceneObject->IsActiveInHierarchy(); }

    /// Destroys this component, not its object, at the end of the frame.
    void Destroy();
    /// Runs the hooks and ends every Ref now; the memory lasts to the end of the frame.
    void DestroyNow();

    /// For an editor to call when the component is added or reset. A running game never does.
    virtual void OnEditorReset() {}

protected:
    Component() = default;

    /// Once, when the component has become part of the scene, active or not, before all else.
    virtual void OnAttached() {}
    /// Once, when its object is first active, whether or not the component is enabled.
    virtual void OnCreated() {}
    virtual void OnEnabled() {}
    virtual void OnDisabled() {}
    /// After OnDisabled, if OnCreated has run. The other components can still be read.
    virtual void OnDestroyed() {}

    /// Runs on a copy of a live object's component before any hook, once every component of the
    /// copy has its described fields and those on the objects below this one have run this too.
    /// A class whose state its description does not carry gives the copy here what its header says
    /// a copy gets; by default a copy gets none of that state. `copies` finds the copy of an
    /// original, so that what the original made below itself can be taken over by the copy. What
    /// must wait for the state of an object above or beside this one waits for OnAttached, which
    /// runs once the whole copy has its state.
    virtual void CopyStateFrom(const Component& /*original*/, const CopyMap& /*copies*/) {}

private:
    friend class Behaviour;
    friend class ObjectCopier;
    friend class Scene;
    friend class SceneObject;

    /// Runs whichever hooks bring the component in line with its switches.
    void CatchUp();
    void NotifyDestroyed();
    virtual void JoinFrameLoop() {}
    virtual void LeaveFrameLoop() {}
    virtual void OnObjectDeactivated() {}

    SceneObject* _sceneObject = nullptr;
    bool _enabled = true;
    bool _created = false;
    /// Between OnEnabled and OnDisabled.
    bool _live = false;
    bool _dying = false;
    bool _heardDestroyed = false;
};

} // namespace engine
