#pragma once

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/object.h"
#include "engine/core/ref.h"

namespace engine {

class Component;
class RectTransform;
class Template;
class Transform;

/// Which objects a search looks at.
enum class Include { ActiveOnly, Inactive };

/// A named place in the scene's hierarchy, with a transform and any number of components. Made
/// by the Scene or from a Template. Lookups take a component class or an interface, give null
/// when they find none, and go in hierarchy order: an object, then each child with its own.
class SceneObject final : public Object {
    ENGINE_TYPE(SceneObject, Object)

public:
    static constexpr int LayerCount = 32;

    ~SceneObject() override;

    const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }
    /// The names from the root down, joined by slashes.
    std::string Label() const override;

    Transform& GetTransform() const { return *_transform; }
    /// Null when the object has a plain transform.
    RectTransform* GetRectTransform() const;
    SceneObject* Parent() const;
    /// The descendant at a path of names such as "Panel/Close", active or not.
    SceneObject* Find(std::string_view path) const;

    int Layer() const { return _layer; }
    /// Throws std::out_of_range outside [0, LayerCount).
    void SetLayer(int layer);

    bool IsActiveSelf() const { return _activeSelf; }
    /// Whether this object and all above it are active.
    bool IsActiveInHierarchy() const { return _activeInHierarchy; }
    /// A real change runs its hooks at once, through the descendants.
    void SetActive(bool active);

    /// Keeps the object, with its descendants, across scene loads for as long as it is a root.
    void KeepAcrossScenes() { _persistent = true; }

    /// Destroys the object at the end of the frame, with the children that it has then.
    void Destroy();
    /// Runs the hooks and ends every Ref now; the memory lasts to the end of the frame.
    void DestroyNow();

    /// On an active object the new component's created and enabled hooks run inside the call.
    Component& AddComponent(const TypeInfo& type);

    template <DescribedClass T>
    T& AddComponent() {
        return static_cast<T&>(AddComponent(T::StaticType()));
    }

    int ComponentCount() const { return static_cast<int>(_components.size()); }
    /// In the order they were added; the transform is not among them.
    Component& ComponentAt(int index) const { return *_components.at(index); }

    /// Also finds the transform.
    Component* GetComponent(const TypeInfo& type) const;

    template <class T>
    T* GetComponent() const {
        if constexpr (DescribedClass<T>) {
            return static_cast<T*>(GetComponent(T::StaticType()));
        } else {
            const std::vector<T*> all = GetComponents<T>();
            return all.empty() ? nullptr : all.front();
        }
    }

    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> found;
        CollectComponents(found);
        return found;
    }

    /// On this object, active or not, and on its descendants.
    template <class T>
    std::vector<T*> GetComponentsInChildren(Include include = Include::ActiveOnly) const {
        std::vector<T*> found;
        for (const SceneObject* object : SelfAndDescendants(include)) {
            object->CollectComponents(found);
        }
        return found;
    }

    template <class T>
    T* GetComponentInChildren(Include include = Include::ActiveOnly) const {
        for (const SceneObject* object : SelfAndDescendants(include)) {
            if (T* found = object->GetComponent<T>()) {
                return found;
            }
        }
        return nullptr;
    }

    /// On this object or the nearest above it, active or not.
    template <class T>
    T* GetComponentInParents() const {
        for (const SceneObject* object = this; object != nullptr; object = object->Parent()) {
            if (T* found = object->GetComponent<T>()) {
                return found;
            }
        }
        return nullptr;
    }

    /// `ActiveOnly` leaves out each descendant that is switched off, with all below it.
    std::vector<SceneObject*> SelfAndDescendants(Include include) const;

private:
    friend class Blueprint;
    friend class Component;
    friend class ObjectCopier;
    friend class Scene;
    friend class Template;
    friend class Transform;

    SceneObject(std::string name, bool withRect);

    static SceneObject* FindAmong(std::span<Transform* const> siblings, std::string_view path);

    template <class T>
    void CollectComponents(std::vector<T*>& found) const {
        for (const auto& component : _components) {
            if (T* match = As<T>(component.get())) {
                found.push_back(match);
            }
        }
    }

    /// Makes the component one of this object's, without running a hook.
    Component& Attach(const TypeInfo& type);
    /// Brings this object and its descendants in line with their switches and their parent.
    void RefreshActivation();
    void SpreadActivation(std::vector<Component*>& affected);

    std::string _name;
    std::unique_ptr<Transform> _transform;
    std::vector<std::unique_ptr<Component>> _components;
    /// Keeps what a copy was made from loaded for as long as the copy lives.
    std::shared_ptr<const Template> _origin;
    std::size_t _sceneIndex = 0;
    int _layer = 0;
    bool _activeSelf = true;
    bool _activeInHierarchy = false;
    /// False for a template's prototype, and while a copy is being built.
    bool _inScene = false;
    bool _persistent = false;
    bool _dying = false;
};

} // namespace engine
