/*
 * Builds copies of an object tree from a blueprint. Loading keeps the blueprint and one prototype
 * for reading; each Instantiate builds a fresh tree, puts it in the scene through Place, and runs
 * its hooks last with Awaken.
 */
#include "engine/scene/template.h"

#include <algorithm>
#include <array>

#include "engine/assets/asset_library.h"
#include "engine/scene/blueprint.h"
#include "engine/scene/scene.h"
#include "engine/scene/transform.h"

namespace engine {

Template::Template() = default;
Template::~Template() = default;

void Template::Load(const AssetFile&) {
    _blueprint = LoadAsset<Blueprint>(Path());
    _prototype = _blueprint->Build();
    _blueprint->Check(_prototype);
}

SceneObject& Template::Instantiate(Transform* parent) const {
    SceneObject& copy = Place(parent);
    Scene::Awaken(std::array{&copy});
    return copy;
}

SceneObject& Template::Instantiate(const Vec3& position, const Quat& rotation,
                                   Transform* parent) const {
    SceneObject& copy = Place(parent);
    // The pose is set after the parent, which the conversion from world values needs, and before
    // Awaken, so the hooks already see it.
    copy.GetTransform().SetPosition(position);
    copy.GetTransform().SetRotation(rotation);
    Scene::Awaken(std::array{&copy});
    return copy;
}

std::shared_ptr<const Template> Template::PlacedAt(const SceneObject& object) const {
    // An object's position in the prototype list is also its index in the blueprint, so the third
    // object asks for 2.
    const auto at = std::ranges::find(_prototype, &object, &std::unique_ptr<SceneObject>::get);
    const Blueprint* placed =
        at != _prototype.end()
            ? _blueprint->PlacedAt(static_cast<std::size_t>(at - _prototype.begin()))
            : nullptr;
    return placed != nullptr ? LoadAsset<Template>(placed->Path()) : nullptr;
}

SceneObject& Template::Place(Transform* parent) const {
    SceneObject& copy = Scene::Current().Adopt(_blueprint->Build(), parent);
    copy._origin = std::static_pointer_cast<const Template>(shared_from_this());
    return copy;
}

} // namespace engine
