#include "engine/scene/instantiate.h"

#include <array>
#include <memory>
#include <stdexcept>
#include <unordered_map>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/scene.h"
#include "engine/scene/transform.h"

namespace engine {

/// Builds the copy, as a friend of the scene's classes.
class ObjectCopier final : public CopyMap {
public:
    SceneObject& Copy(const SceneObject& original, Transform* parent);

    Object* CopyOf(const Object& original) const override {
        const auto found = _copies.find(&original);
        return found != _copies.end() ? found->second : nullptr;
    }

private:
    void CopyObject(const SceneObject& original);
    /// By the fields of the component's description.
    void CopyFields(const Component& from, Component& to) const;

    std::vector<std::unique_ptr<SceneObject>> _tree;
    /// For lookups only, so its order does not matter.
    std::unordered_map<const Object*, Object*> _copies;
};

SceneObject& ObjectCopier::Copy(const SceneObject& original, Transform* parent) {
    if (!original._inScene) {
        throw std::logic_error("\"" + original.Name() + "\" is not part of the scene");
    }
    // The copy joins the scene, and perhaps the original's subtree, only once it is whole.
    const std::vector<SceneObject*> originals = original.SelfAndDescendants(Include::Inactive);
    for (const SceneObject* each : originals) {
        CopyObject(*each);
    }
    // Fields come second, since they may refer to anything in the copy. Parents come before their
    // children, so that a rectangle is laid out in its parent's final one.
    for (std::size_t i = 0; i < originals.size(); ++i) {
        CopyFields(originals[i]->GetTransform(), _tree[i]->GetTransform());
        for (int k = 0; k < originals[i]->ComponentCount(); ++k) {
            CopyFields(originals[i]->ComponentAt(k), _tree[i]->ComponentAt(k));
        }
    }
    // The rest of the state last, each object after those below it: a component that made an
    // object below itself, such as a camera drawing into its texture, finds it complete and can
    // take it over.
    for (std::size_t i = originals.size(); i-- > 0;) {
        _tree[i]->GetTransform().CopyStateFrom(originals[i]->GetTransform(), *this);
        for (int k = 0; k < originals[i]->ComponentCount(); ++k) {
            _tree[i]->ComponentAt(k).CopyStateFrom(originals[i]->ComponentAt(k), *this);
        }
    }
    SceneObject& copy = Scene::Current().Adopt(std::move(_tree), parent);
    Scene::Awaken(std::array{&copy});
    return copy;
}

void ObjectCopier::CopyObject(const SceneObject& original) {
    SceneObject& copy = *_tree.emplace_back(
        new SceneObject(original._name, original.GetRectTransform() != nullptr));
    copy._activeSelf = original._activeSelf;
    copy._layer = original._layer;
    copy._origin = original._origin;
    _copies.emplace(&original, &copy);
    _copies.emplace(&original.GetTransform(), &copy.GetTransform());
    if (_tree.size() > 1) {
        copy.GetTransform().Link(
            &static_cast<SceneObject*>(CopyOf(*original.Parent()))->GetTransform());
    }
    copy._components.reserve(original._components.size());
    for (const auto& component : original._components) {
        _copies.emplace(component.get(), &copy.Attach(component->GetType()));
    }
}

void ObjectCopier::CopyFields(const Component& from, Component& to) const {
    for (const FieldInfo& field : from.GetType().Fields()) {
        if (field.copy) {
            field.copy(static_cast<Typed*>(&to), static_cast<const Typed*>(&from), *this);
        }
    }
}

SceneObject& Instantiate(const SceneObject& original, Transform* parent) {
    return ObjectCopier().Copy(original, parent);
}

} // namespace engine
