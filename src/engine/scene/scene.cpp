/*
 * Owns the scene's objects and takes them from creation to destruction. Adopt puts a finished tree
 * into the object list and Awaken then runs its hooks; DestroyNow runs the last hooks and moves
 * the objects to _graveyard, where their memory lasts until FinishDestructions. Requests to
 * destroy later wait in _doomed until then. Behaviours wait in one list for their first frame,
 * after which Enlist puts them on the lists for the hooks that their type has.
 */
#include "engine/scene/scene.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "engine/core/runtime_internals.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/template.h"

namespace engine {
namespace {

// Gives callers a list of their own, which stays valid while they or the hooks they run link and
// unlink transforms.
std::vector<SceneObject*> ObjectsOf(std::span<Transform* const> transforms) {
    std::vector<SceneObject*> objects;
    for (const Transform* transform : transforms) {
        objects.push_back(&transform->GetSceneObject());
    }
    return objects;
}

} // namespace

Scene::Scene() = default;
Scene::~Scene() = default;

Scene& Scene::Current() {
    return Runtime::Current().Inside().scene;
}

SceneObject& Scene::CreateObject(std::string name, Transform* parent) {
    return Create(std::move(name), parent, false);
}

SceneObject& Scene::CreateRectObject(std::string name, Transform* parent) {
    return Create(std::move(name), parent, true);
}

SceneObject& Scene::Create(std::string name, Transform* parent, bool withRect) {
    ObjectList tree;
    tree.emplace_back(new SceneObject(std::move(name), withRect));
    SceneObject& object = Adopt(std::move(tree), parent);
    Awaken(std::array{&object});
    return object;
}

void Scene::Load(std::string_view name) {
    // Loading and checking come before DestroyRoots, so a file refused here leaves the present
    // scene as it was.
    const auto file = LoadAsset<Template>("Scenes/" + std::string(name));
    if (file->Prototype().ComponentCount() > 0) {
        throw AssetError(file->Path() + ".json: a scene's components belong on its children");
    }
    DestroyRoots(false);
    _name = name;
    SceneObject& holder = file->Place(nullptr);
    const std::vector<SceneObject*> roots = ObjectsOf(holder.GetTransform().Children());
    for (SceneObject* root : roots) {
        // Freed from the holder first, since destroying it takes its whole subtree along.
        root->GetTransform().Unlink();
        root->GetTransform().Link(nullptr);
    }
    holder.DestroyNow();
    // The hooks wait until the holder is gone and the roots stand on their own.
    Awaken(roots);
}

Task<> Scene::LoadAsync(std::string name) {
    co_await FrameWait{WakePoint::FinishedLoads};
    Load(name);
}

SceneObject* Scene::Find(std::string_view path) const {
    return SceneObject::FindAmong(_roots, path);
}

std::vector<SceneObject*> Scene::AllObjects(Include include) const {
    std::vector<SceneObject*> objects;
    for (const SceneObject* root : ObjectsOf(_roots)) {
        if (include == Include::Inactive || root->IsActiveInHierarchy()) {
            const std::vector<SceneObject*> tree = root->SelfAndDescendants(include);
            objects.insert(objects.end(), tree.begin(), tree.end());
        }
    }
    return objects;
}

SceneObject& Scene::Adopt(ObjectList tree, Transform* parent) {
    if (parent != nullptr && !parent->GetSceneObject()._inScene) {
        throw std::logic_error("\"" + parent->Name() + "\" is not part of the scene");
    }
    // Moving a unique_ptr does not move its object, so this reference outlasts the loop.
    SceneObject& root = *tree.front();
    for (auto& object : tree) {
        object->_inScene = true;
        object->_sceneIndex = _objects.size();
        _objects.push_back(std::move(object));
    }
    root.GetTransform().Link(parent);
    return root;
}

// Collects the components of all the roots before any hook runs, then calls OnAttached on the
// whole list before the first CatchUp. An OnCreated can thus rely on every component of the new
// trees being attached. What a hook creates meanwhile is awakened by its own call.
void Scene::Awaken(std::span<SceneObject* const> roots) {
    std::vector<Component*> attached;
    std::vector<Component*> activated;
    for (SceneObject* root : roots) {
        const auto components = root->GetComponentsInChildren<Component>(Include::Inactive);
        attached.insert(attached.end(), components.begin(), components.end());
        root->SpreadActivation(activated);
    }
    for (Component* component : attached) {
        Guarded(component, [&] { component->OnAttached(); });
    }
    for (Component* component : activated) {
        component->CatchUp();
    }
}

void Scene::DestroyNow(SceneObject& object) {
    // The flag makes a second call from one of the hooks below return at once.
    if (!object._inScene || std::exchange(object._dying, true)) {
        return;
    }
    object.RefreshActivation();
    for (Component* component : object.GetComponentsInChildren<Component>(Include::Inactive)) {
        // An earlier hook may have moved its object away, which then lives on.
        if (component->GetTransform().IsWithin(object.GetTransform())) {
            component->NotifyDestroyed();
        }
    }
    // One of those hooks may have destroyed an ancestor, and so this object.
    if (!object._inScene) {
        return;
    }
    // Gathered anew, since the hooks may have added objects or moved some away.
    const std::vector<SceneObject*> tree = object.SelfAndDescendants(Include::Inactive);
    object.GetTransform().Unlink();
    // The whole tree is marked before the first Bury, whose hooks could otherwise still place
    // objects under a member not yet buried.
    for (SceneObject* member : tree) {
        member->_inScene = false;
    }
    for (SceneObject* member : tree) {
        Bury(*member);
    }
}

void Scene::DestroyNow(Component& component) {
    SceneObject& object = component.GetSceneObject();
    if (&component == &object.GetTransform()) {
        throw std::logic_error("a transform is destroyed only with its object");
    }
    if (!object._inScene || component._dying) {
        return;
    }
    component.NotifyDestroyed();
    component.Retire();
    // Looked up only after the hooks, which may have added or removed other components.
    const auto owned =
        std::ranges::find(object._components, &component, &std::unique_ptr<Component>::get);
    _graveyard.push_back(std::move(*owned));
    object._components.erase(owned);
}

void Scene::Bury(SceneObject& object) {
    for (const auto& component : object._components) {
        // Has an effect only on components that DestroyNow did not reach, such as those added by a
        // hook during the destruction.
        component->NotifyDestroyed();
        component->Retire();
    }
    object._transform->Retire();
    object.Retire();

    std::unique_ptr<SceneObject>& slot = _objects[object._sceneIndex];
    // The last object fills the gap, so removal needs no search but changes the order. With A, B,
    // C, D and B going, D gets index 1 and B leaves from the end. The index is written before the
    // swap, while back() is still D.
    _objects.back()->_sceneIndex = object._sceneIndex;
    std::swap(slot, _objects.back());
    _graveyard.push_back(std::move(_objects.back()));
    _objects.pop_back();
}

void Scene::DestroyRoots(bool evenPersistent) {
    for (SceneObject* root : ObjectsOf(_roots)) {
        // An earlier root's hooks may have put it below one that is kept.
        if (root->Parent() == nullptr && (evenPersistent || !root->_persistent)) {
            DestroyNow(*root);
        }
    }
}

void Scene::DestroyEverything() {
    // Hooks may create objects while others go.
    while (!_roots.empty()) {
        DestroyRoots(true);
    }
    FinishDestructions();
}

void Scene::FinishDestructions() {
    // By index: a destruction's hooks may ask for more.
    for (std::size_t i = 0; i < _doomed.size(); ++i) {
        Object* const doomed = _doomed[i].Get();
        if (auto* object = As<SceneObject>(doomed)) {
            DestroyNow(*object);
        } else if (auto* component = As<Component>(doomed)) {
            // Guarded because a transform in the list throws, which must not keep the rest from
            // being destroyed.
            Guarded(component, [&] { DestroyNow(*component); });
        }
    }
    _doomed.clear();
    // Comes last, since the hooks above may still use objects destroyed earlier in the frame.
    _graveyard.clear();
}

void Scene::Enlist(Behaviour& behaviour) {
    if (!behaviour._hadFirstFrame) {
        _awaitingFirstFrame.Add(behaviour, behaviour._firstFrameSeat);
        return;
    }
    const TypeInfo& type = behaviour.GetType();
    if (type.Has(Hook::OnPhysicsStep)) {
        _physicsStepHooks.Add(behaviour, behaviour._physicsStepSeat);
    }
    if (type.Has(Hook::OnFrame)) {
        _frameHooks.Add(behaviour, behaviour._frameSeat);
    }
    if (type.Has(Hook::OnAfterFrame)) {
        _afterFrameHooks.Add(behaviour, behaviour._afterFrameSeat);
    }
}

void Scene::RunFirstFrameHooks() {
    // Repeats because a first-frame hook may create or enable behaviours, which then get theirs in
    // the same run.
    while (!_awaitingFirstFrame.IsEmpty()) {
        _awaitingFirstFrame.ForEach([this](Behaviour& behaviour) {
            // The flag must be set before Enlist, which would otherwise put the behaviour back on
            // the waiting list. Enlist comes before the hook, so that if the hook disables the
            // behaviour, LeaveFrameLoop follows the enlisting.
            behaviour._firstFrameSeat.Leave();
            behaviour._hadFirstFrame = true;
            Enlist(behaviour);
            Guarded(&behaviour, [&] { behaviour.OnFirstFrame(); });
        });
    }
}

void Scene::RunPhysicsStepHooks() {
    _physicsStepHooks.ForEach(
        [](Behaviour& each) { Guarded(&each, [&] { each.OnPhysicsStep(); }); });
}

void Scene::RunFrameHooks() {
    _frameHooks.ForEach([](Behaviour& each) { Guarded(&each, [&] { each.OnFrame(); }); });
}

void Scene::RunAfterFrameHooks() {
    _afterFrameHooks.ForEach([](Behaviour& each) { Guarded(&each, [&] { each.OnAfterFrame(); }); });
}

void Scene::NotifyBeforeRender(SceneObject& cameraObject) {
    // The count is read anew each time, since a hook may add or remove components.
    for (int i = 0; i < cameraObject.ComponentCount(); ++i) {
        auto* behaviour = As<Behaviour>(&cameraObject.ComponentAt(i));
        if (behaviour != nullptr && behaviour->_live && behaviour->_hadFirstFrame) {
            Guarded(behaviour, [&] { behaviour->OnBeforeRender(); });
        }
    }
}

void Scene::NotifyPause(bool paused) {
    for (Behaviour* behaviour : FindComponents<Behaviour>()) {
        // Checked at each turn, because an earlier hook may have disabled this one.
        if (behaviour->_live) {
            Guarded(behaviour, [&] { behaviour->OnApplicationPause(paused); });
        }
    }
}

void Scene::NotifyQuit() {
    for (Behaviour* behaviour : FindComponents<Behaviour>(Include::Inactive)) {
        // Disabled and inactive behaviours hear of the end too, provided that OnCreated has run.
        if (behaviour->_created && !behaviour->_dying) {
            Guarded(behaviour, [&] { behaviour->OnApplicationQuit(); });
        }
    }
}

} // namespace engine
