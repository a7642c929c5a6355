#pragma once

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/async/task.h"
#include "engine/core/roster.h"
#include "engine/scene/component.h"
#include "engine/scene/scene_object.h"

namespace engine {

class Behaviour;

/// Owns every scene object of the run. Loading a scene file replaces those that are not kept.
class Scene {
public:
    Scene();
    ~Scene();

    static Scene& Current();

    /// An empty, active object at its parent's origin.
    SceneObject& CreateObject(std::string name, Transform* parent = nullptr);
    /// The same with a RectTransform.
    SceneObject& CreateRectObject(std::string name, Transform* parent = nullptr);

    /// Replaces the scene by the asset "Scenes/<name>", whose children become the roots. Throws
    /// AssetError, and changes nothing, when that is broken.
    void Load(std::string_view name);
    /// The same at the start of a later frame.
    Task<> LoadAsync(std::string name);
    /// Of the scene loaded last.
    const std::string& Name() const { return _name; }

    int ObjectCount() const { return static_cast<int>(_objects.size()); }
    /// The object at a path of names from a root, such as "Canvas/Panel", active or not.
    SceneObject* Find(std::string_view path) const;

    /// Every `T` of the scene, in hierarchy order. This walks all objects.
    template <class T>
    std::vector<T*> FindComponents(Include include = Include::ActiveOnly) const {
        std::vector<T*> found;
        for (const SceneObject* object : AllObjects(include)) {
            object->CollectComponents(found);
        }
        return found;
    }

    template <class T>
    T* FindComponent(Include include = Include::ActiveOnly) const {
        const std::vector<T*> all = FindComponents<T>(include);
        return all.empty() ? nullptr : all.front();
    }

    /// For the renderer: runs the before-render hooks of a camera's object.
    static void NotifyBeforeRender(SceneObject& cameraObject);

private:
    friend class Behaviour;
    friend class Component;
    friend class ObjectCopier;
    friend class Runtime;
    friend class SceneObject;
    friend class Template;
    friend class Transform;

    using ObjectList = std::vector<std::unique_ptr<SceneObject>>;

    std::vector<SceneObject*> AllObjects(Include include) const;
    SceneObject& Create(std::string name, Transform* parent, bool withRect);
    /// Takes over a finished tree, whose root comes first. No hook runs yet.
    SceneObject& Adopt(ObjectList tree, Transform* parent);
    /// Runs the hooks of adopted trees, once all of them are in place.
    static void Awaken(std::span<SceneObject* const> roots);
    void DestroyNow(SceneObject& object);
    void DestroyNow(Component& component);
    void Bury(SceneObject& object);
    void DestroyRoots(bool evenPersistent);
    void DestroyEverything();

    void Enlist(Behaviour& behaviour);
    void RunFirstFrameHooks();
    void RunPhysicsStepHooks();
    void RunFrameHooks();
    void RunAfterFrameHooks();
    void NotifyPause(bool paused);
    void NotifyQuit();
    void FinishDestructions();

    std::string _name;
    ObjectList _objects;
    std::vector<Transform*> _roots;
    std::vector<Ref<Object>> _doomed;
    std::vector<std::unique_ptr<Object>> _graveyard;
    Roster<Behaviour> _awaitingFirstFrame;
    Roster<Behaviour> _physicsStepHooks;
    Roster<Behaviour> _frameHooks;
    Roster<Behaviour> _afterFrameHooks;
};

} // namespace engine
