/*
 * Stores a local pose and derives the world pose from it and the parent's on demand. A setter
 * marks the transform and those below it stale, and the next read of a world value rebuilds it,
 * ancestors first. World setters convert into the parent's space and go through the local ones. A
 * place in the hierarchy is held twice, as a parent pointer and as an entry in the parent's child
 * list or the scene's roots; Link and Unlink change both.
 */
#include "engine/scene/transform.h"

#include <algorithm>
#include <limits>
#include <stdexcept>

#include <fmt/core.h>

#include "engine/assets/fields.h"
#include "engine/scene/scene.h"

namespace engine {
namespace {

// An axis with a zero divisor gives 0 in place of infinity or NaN: {6, 4, 2} by {2, 0, 1} is {3,
// 0, 2}.
Vec3 DivideOrZero(const Vec3& value, const Vec3& divisor) {
    const auto divide = [](float a, float b) { return b != 0 ? a / b : 0; };
    return {divide(value.x, divisor.x), divide(value.y, divisor.y), divide(value.z, divisor.z)};
}

} // namespace

void Transform::Describe(TypeBuilder<Transform>& type) {
    type.Field("position", &Transform::SetLocalPosition, &Transform::LocalPosition)
        .Field("rotation", &Transform::SetLocalEulerAngles, &Transform::LocalEulerAngles)
        .Field("scale", &Transform::SetLocalScale, &Transform::LocalScale);
}

void Transform::SetLocalPosition(const Vec3& position) {
    StoreLocalPosition(position);
}

void Transform::StoreLocalPosition(const Vec3& position) {
    if (position != _localPosition) {
        _localPosition = position;
        MarkWorldStale();
    }
}

void Transform::SetLocalRotation(const Quat& rotation) {
    if (rotation != _localRotation) {
        _localRotation = rotation;
        MarkWorldStale();
    }
}

void Transform::SetLocalScale(const Vec3& scale) {
    if (scale != _localScale) {
        _localScale = scale;
        MarkWorldStale();
    }
}

void Transform::CopyStateFrom(const Component& original, const CopyMap& /*copies*/) {
    SetLocalRotation(static_cast<const Transform&>(original)._localRotation);
}

void Transform::SetPosition(const Vec3& position) {
    SetLocalPosition(_parent != nullptr ? _parent->WorldToLocal(position) : position);
}

void Transform::SetRotation(const Quat& rotation) {
    // For a unit quaternion the conjugate is the inverse, so this takes off the parent's rotation
    // that UpdateWorld puts in front.
    SetLocalRotation(_parent != nullptr ? glm::conjugate(_parent->Rotation()) * rotation
                                        : rotation);
}

void Transform::LookAt(const Vec3& target, const Vec3& up) {
    SetRotation(LookRotation(target - Position(), up));
}

Vec3 Transform::LocalToWorld(const Vec3& point) const {
    const WorldPose& world = World();
    // The order is scale, rotate, move, and WorldToLocal undoes it backwards. With position {10,
    // 0, 0}, scale 2 and no rotation, {1, 0, 0} becomes {12, 0, 0}.
    return world.position + world.rotation * (world.scale * point);
}

Vec3 Transform::WorldToLocal(const Vec3& point) const {
    const WorldPose& world = World();
    return DivideOrZero(glm::conjugate(world.rotation) * (point - world.position), world.scale);
}

Mat4 Transform::WorldMatrix() const {
    const WorldPose& world = World();
    const glm::mat3 axes = glm::mat3_cast(world.rotation);
    return {Vec4(axes[0] * world.scale.x, 0), Vec4(axes[1] * world.scale.y, 0),
            Vec4(axes[2] * world.scale.z, 0), Vec4(world.position, 1)};
}

void Transform::UpdateWorld() const {
    if (_parent != nullptr) {
        // LocalToWorld refreshes a stale parent first, so the two lines after it can read the
        // parent's stored pose directly.
        _world.position = _parent->LocalToWorld(_localPosition);
        _world.rotation = _parent->_world.rotation * _localRotation;
        _world.scale = _parent->_world.scale * _localScale;
    } else {
        _world.position = _localPosition;
        _world.rotation = _localRotation;
        _world.scale = _localScale;
    }
    ++_world.version;
    _worldIsStale = false;
}

void Transform::MarkWorldStale() {
    // Whatever lies below a stale transform is stale already.
    if (!_worldIsStale) {
        _worldIsStale = true;
        for (Transform* child : _children) {
            child->MarkWorldStale();
        }
    }
}

void Transform::SetParent(Transform* parent, Keep keep) {
    SceneObject& object = GetSceneObject();
    if (!object._inScene || (parent != nullptr && !parent->GetSceneObject()._inScene)) {
        throw std::logic_error("only objects of the scene can change their parent");
    }
    // A loop in the hierarchy would make the recursive walks through it endless.
    if (parent != nullptr && parent->IsWithin(*this)) {
        throw std::invalid_argument(fmt::format("\"{}\" cannot be put below itself", Name()));
    }
    if (parent == _parent) {
        return;
    }
    // This has to be a copy, because the stored pose goes stale below and a later read rebuilds it
    // under the new parent.
    const WorldPose world = World();
    Unlink();
    Link(parent);
    if (keep == Keep::WorldPose) {
        SetPosition(world.position);
        SetRotation(world.rotation);
        SetLocalScale(parent != nullptr ? DivideOrZero(world.scale, parent->WorldScale())
                                        : world.scale);
    }
    // Activation comes last, so the hooks it runs find the new parent and the final pose.
    object.RefreshActivation();
}

bool Transform::IsWithin(const Transform& ancestor) const {
    return this == &ancestor || (_parent != nullptr && _parent->IsWithin(ancestor));
}

Transform& Transform::Child(int index) const {
    if (index < 0 || index >= ChildCount()) {
        throw std::out_of_range(fmt::format("\"{}\" has no child {}", Name(), index));
    }
    return *_children[index];
}

int Transform::SiblingIndex() const {
    const std::vector<Transform*>& siblings = Siblings();
    return static_cast<int>(std::ranges::find(siblings, this) - siblings.begin());
}

void Transform::SetSiblingIndex(int index) {
    if (!GetSceneObject()._inScene) {
        throw std::logic_error("only objects of the scene can change their order");
    }
    std::vector<Transform*>& siblings = Siblings();
    // The list holds this transform too, so the last valid index is one less than its size. The
    // index is the place after the move: in A B C D, moving A to 2 gives B C A D.
    index = std::clamp(index, 0, static_cast<int>(siblings.size()) - 1);
    if (siblings[index] != this) {
        std::erase(siblings, this);
        siblings.insert(siblings.begin() + index, this);
    }
}

void Transform::SetAsLastSibling() {
    SetSiblingIndex(std::numeric_limits<int>::max());
}

std::vector<Transform*>& Transform::Siblings() const {
    return _parent != nullptr ? _parent->_children : Scene::Current()._roots;
}

void Transform::Link(Transform* parent) {
    _parent = parent;
    // Siblings picks the list by _parent, so the pointer is set before joining here, and cleared
    // only after leaving in Unlink.
    Siblings().push_back(this);
    // A fresh transform under a stale parent would break the rule that lets MarkWorldStale stop
    // early.
    MarkWorldStale();
    FollowParent();
}

void Transform::Unlink() {
    std::erase(Siblings(), this);
    _parent = nullptr;
}

} // namespace engine
