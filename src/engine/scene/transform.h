#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/math/vector.h"
#include "engine/scene/component.h"

namespace engine {

/// Which pose a change of parent leaves as it is.
enum class Keep { WorldPose, LocalPose };

/// Where a scene object is, and its place in the hierarchy. Scales multiply axis by axis down the
/// hierarchy, so nothing is ever sheared. World values are worked out when they are asked for.
class Transform : public Component {
    ENGINE_TYPE(Transform, Component)

public:
    static void Describe(TypeBuilder<Transform>& type);

    const Vec3& LocalPosition() const { return _localPosition; }
    const Quat& LocalRotation() const { return _localRotation; }
    const Vec3& LocalScale() const { return _localScale; }
    Vec3 LocalEulerAngles() const { return ToEuler(_localRotation); }
    virtual void SetLocalPosition(const Vec3& position);
    void SetLocalRotation(const Quat& rotation);
    void SetLocalScale(const Vec3& scale);
    void SetLocalEulerAngles(const Vec3& degrees) { SetLocalRotation(FromEuler(degrees)); }

    Vec3 Position() const { return World().position; }
    Quat Rotation() const { return World().rotation; }
    Vec3 WorldScale() const { return World().scale; }
    Vec3 EulerAngles() const { return ToEuler(Rotation()); }
    void SetPosition(const Vec3& position);
    void SetRotation(const Quat& rotation);
    void SetEulerAngles(const Vec3& degrees) { SetRotation(FromEuler(degrees)); }

    Vec3 Right() const { return Rotation() * WorldRight; }
    Vec3 Up() const { return Rotation() * WorldUp; }
    Vec3 Forward() const { return Rotation() * WorldForward; }
    /// Turns the forward axis towards a point in the world.
    void LookAt(const Vec3& target, const Vec3& up = WorldUp);

    Vec3 LocalToWorld(const Vec3& point) const;
    /// An axis that is scaled to nothing gives 0.
    Vec3 WorldToLocal(const Vec3& point) const;
    Mat4 WorldMatrix() const;

    /// Differs from its last value whenever the world pose may have changed since.
    std::uint32_t PoseVersion() const { return World().version; }

    Transform* Parent() const { return _parent; }
    /// Makes this the last child of `parent`, or a root. Throws std::invalid_argument for a parent
    /// that is this object or below it.
    void SetParent(Transform* parent, Keep keep = Keep::WorldPose);
    /// Whether this is `ancestor` or lies below it.
    bool IsWithin(const Transform& ancestor) const;

    int ChildCount() const { return static_cast<int>(_children.size()); }
    /// Throws std::out_of_range for an index that names no child.
    Transform& Child(int index) const;
    /// Valid until the hierarchy changes.
    std::span<Transform* const> Children() const { return _children; }

    int SiblingIndex() const;
    /// An index beyond the siblings means the nearest end.
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();

protected:
    Transform() = default;

    /// Sets the local position as it is, for a subclass that derives it.
    void StoreLocalPosition(const Vec3& position);
    /// The parent has changed, or its rectangle has.
    virtual void FollowParent() {}
    /// The description carries the rotation as Euler angles, which come back as a quaternion
    /// that may differ in its last bits: a copy takes the original's own.
    void CopyStateFrom(const Component& original, const CopyMap& copies) override;

private:
    friend class Blueprint;
    friend class ObjectCopier;
    friend class RectTransform;
    friend class Scene;
    friend class SceneObject;

    struct WorldPose {
        Vec3 position;
        Quat rotation;
        Vec3 scale{1};
        std::uint32_t version = 0;
    };

    const WorldPose& World() const {
        if (_worldIsStale) {
            UpdateWorld();
        }
        return _world;
    }

    void UpdateWorld() const;
    void MarkWorldStale();
    std::vector<Transform*>& Siblings() const;
    /// Joins the hierarchy under `parent`, running no hook.
    void Link(Transform* parent);
    void Unlink();

    mutable bool _worldIsStale = true;
    mutable WorldPose _world;
    Vec3 _localPosition;
    Quat _localRotation;
    Vec3 _localScale{1};
    Transform* _parent = nullptr;
    std::vector<Transform*> _children;
};

} // namespace engine
