/*
 * Keeps one object of the hierarchy: its components, lookups by path and active state. The
 * hierarchy itself lives in the transforms, so parents and children are reached through them.
 * Whether an object is active is cached, and worked out again from the object downwards when its
 * switch or parent changes; the components are then told through CatchUp. Destruction is handed to
 * the current Scene.
 */
#include "engine/scene/scene_object.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "engine/core/log.h"
#include "engine/scene/rect_transform.h"
#include "engine/scene/scene.h"
#include "engine/scene/template.h"

namespace engine {
namespace {

// The starting object goes in whatever its switch says. After that only a child's own switch is
// tested, so under ActiveOnly a switched-off child drops its whole branch, since the walk never
// enters it.
void Collect(SceneObject& object, Include include, std::vector<SceneObject*>& found) {
    found.push_back(&object);
    for (const Transform* child : object.GetTransform().Children()) {
        if (include == Include::Inactive || child->GetSceneObject().IsActiveSelf()) {
            Collect(child->GetSceneObject(), include, found);
        }
    }
}

} // namespace

SceneObject::SceneObject(std::string name, bool withRect)
    : _name(std::move(name)), _transform(withRect ? new RectTransform() : new Transform()) {
    _transform->_sceneObject = this;
}

SceneObject::~SceneObject() = default;

std::string SceneObject::Label() const {
    const SceneObject* parent = Parent();
    return parent != nullptr ? parent->Label() + '/' + _name : _name;
}

RectTransform* SceneObject::GetRectTransform() const {
    return As<RectTransform>(_transform.get());
}

SceneObject* SceneObject::Parent() const {
    const Transform* parent = _transform->Parent();
    return parent != nullptr ? &parent->GetSceneObject() : nullptr;
}

SceneObject* SceneObject::Find(std::string_view path) const {
    return FindAmong(_transform->Children(), path);
}

SceneObject* SceneObject::FindAmong(std::span<Transform* const> siblings, std::string_view path) {
    const std::size_t slash = path.find('/');
    for (const Transform* sibling : siblings) {
        SceneObject& object = sibling->GetSceneObject();
        if (object._name != path.substr(0, slash)) {
            continue;
        }
        if (slash == std::string_view::npos) {
            return &object;
        }
        // A sibling of the right name that lacks the rest of the path does not end the search,
        // because names may repeat. With two siblings called "Panel", "Panel/Close" is found even
        // if only the second has a "Close".
        if (SceneObject* found = object.Find(path.substr(slash + 1))) {
            return found;
        }
    }
    return nullptr;
}

void SceneObject::SetLayer(int layer) {
    if (layer < 0 || layer >= LayerCount) {
        throw std::out_of_range("a layer is a number from 0 to 31");
    }
    _layer = layer;
}

void SceneObject::SetActive(bool active) {
    if (std::exchange(_activeSelf, active) != active) {
        RefreshActivation();
    }
}

void SceneObject::Destroy() {
    Scene::Current()._doomed.emplace_back(this);
}

void SceneObject::DestroyNow() {
    Scene::Current().DestroyNow(*this);
}

Component& SceneObject::AddComponent(const TypeInfo& type) {
    if (!_inScene) {
        throw std::logic_error("\"" + _name + "\" is not part of the scene");
    }
    Component& component = Attach(type);
    Guarded(&component, [&] { component.OnAttached(); });
    component.CatchUp();
    return component;
}

Component& SceneObject::Attach(const TypeInfo& type) {
    if (!type.IsA(TypeOf<Component>())) {
        throw std::invalid_argument(type.FullName() + " is not a component");
    }
    std::unique_ptr<Component> component(static_cast<Component*>(type.Create().release()));
    component->_sceneObject = this;
    return *_components.emplace_back(std::move(component));
}

Component* SceneObject::GetComponent(const TypeInfo& type) const {
    for (const auto& component : _components) {
        if (component->GetType().IsA(type)) {
            return component.get();
        }
    }
    // The transform is kept apart from the added components and tried last, so asking for
    // Component itself gives the first added one, if there is any.
    return _transform->GetType().IsA(type) ? _transform.get() : nullptr;
}

std::vector<SceneObject*> SceneObject::SelfAndDescendants(Include include) const {
    std::vector<SceneObject*> found;
    Collect(_transform->GetSceneObject(), include, found);
    return found;
}

void SceneObject::RefreshActivation() {
    // Every switch is set before any hook runs, so no hook sees the change half done.
    std::vector<Component*> affected;
    SpreadActivation(affected);
    for (Component* component : affected) {
        component->CatchUp();
    }
}

void SceneObject::SpreadActivation(std::vector<Component*>& affected) {
    const SceneObject* parent = Parent();
    // This reads the parent's cached flag, so a parent has to be settled before its children, as
    // the descent below does.
    const bool active =
        _inScene && _activeSelf && !_dying && (parent == nullptr || parent->_activeInHierarchy);
    // An unchanged flag ends the descent, because nothing below sees a difference. Take A above B
    // above C, with B off by its own switch: when A is switched off, A changes, B was inactive
    // already, and C is not visited.
    if (std::exchange(_activeInHierarchy, active) == active) {
        return;
    }
    for (const auto& component : _components) {
        affected.push_back(component.get());
    }
    for (const Transform* child : _transform->Children()) {
        child->GetSceneObject().SpreadActivation(affected);
    }
}

} // namespace engine
