#pragma once

#include <cstdint>

#include "engine/core/roster.h"
#include "engine/physics/solid.h"
#include "engine/reactive/command.h"
#include "engine/scene/component.h"

namespace engine {

/// The room that an object takes up. It moves, turns and scales with its transform. A trigger only
/// reports contacts; any other collider also stops dynamic bodies. A copy of its object has no
/// listeners yet, and meets what it overlaps as new contacts.
class Collider : public Component {
    ENGINE_TYPE(Collider, Component)

public:
    static void Describe(TypeBuilder<Collider>& type);

    bool IsTrigger() const { return _isTrigger; }
    void SetIsTrigger(bool isTrigger);

    /// In the object's own space.
    const Vec3& Center() const { return _center; }
    void SetCenter(const Vec3& center);

    /// Where the collider is at this moment, enabled or not.
    Solid WorldSolid() const;
    Bounds WorldBounds() const { return WorldSolid().WorldBounds(); }

    /// Each collider that has begun to overlap this one, where either of the two is a trigger and
    /// their layers collide; neither needs a rigid body. A physics step gathers its contacts before
    /// it delivers them, so a collider that a handler disables is still reported for that step.
    Stream<Ref<Collider>> TriggerEnters();

protected:
    Collider() = default;

    /// The shape about the origin, for an object of that size. No part of `scale` is negative.
    virtual Solid Scaled(const Vec3& scale) const = 0;
    /// For the setters of the shape to call.
    void NoteChange() { ++_revision; }

private:
    friend class ContactFinder;
    friend class Dynamics;

    void OnEnabled() final;
    void OnDisabled() final;

    /// What the last search for contacts knew of the collider.
    struct Sighting {
        std::uint32_t revision = 0;
        std::uint32_t poseVersion = 0;
        int layer = 0;
        bool hadChanged = false;
        Vec3 min;
        Vec3 max;
    };

    /// Rises with every collider that is enabled, so one that comes back counts as new.
    std::uint64_t _serial = 0;
    /// Counts the changes that the transform does not tell of.
    std::uint32_t _revision = 0;
    int _listenerCount = 0;
    bool _isTrigger = false;
    Vec3 _center;
    Sighting _sighting;
    Seat _seat;
    Command<Ref<Collider>> _entered;
};

class BoxCollider : public Collider {
    ENGINE_TYPE(BoxCollider, Collider)

public:
    static void Describe(TypeBuilder<BoxCollider>& type);

    const Vec3& Size() const { return _size; }
    void SetSize(const Vec3& size);

private:
    Solid Scaled(const Vec3& scale) const override;

    Vec3 _size{1};
};

/// Stays round under an uneven scale, of which it takes the largest part.
class SphereCollider : public Collider {
    ENGINE_TYPE(SphereCollider, Collider)

public:
    static void Describe(TypeBuilder<SphereCollider>& type);

    float Radius() const { return _radius; }
    void SetRadius(float radius);

private:
    Solid Scaled(const Vec3& scale) const override;

    float _radius = 0.5f;
};

/// Stands along its object's y axis.
class CapsuleCollider : public Collider {
    ENGINE_TYPE(CapsuleCollider, Collider)

public:
    static void Describe(TypeBuilder<CapsuleCollider>& type);

    float Radius() const { return _radius; }
    void SetRadius(float radius);
    /// From tip to tip. Up to twice the radius, the capsule is a sphere.
    float Height() const { return _height; }
    void SetHeight(float height);

private:
    Solid Scaled(const Vec3& scale) const override;

    float _radius = 0.5f;
    float _height = 2;
};

} // namespace engine
