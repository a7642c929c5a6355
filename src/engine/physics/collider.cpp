/*
 * Turns a collider's shape and transform into a world-space solid, and keeps the records by which
 * others notice its changes. The setters raise a revision through NoteChange, which ContactFinder
 * and Dynamics compare with the value they saw last. WorldSolid adds place and rotation to the
 * size that the subclass's Scaled returns. While enabled, a collider sits in the PhysicsWorld's
 * roster under a fresh serial.
 */
#include "engine/physics/collider.h"

#include <algorithm>

#include "engine/assets/asset.h"
#include "engine/assets/fields.h"
#include "engine/physics/physics_world.h"
#include "engine/scene/transform.h"

namespace engine {
void Collider::Describe(TypeBuilder<Collider>& type) {
    type.Field("isTrigger", &Collider::SetIsTrigger, &Collider::IsTrigger)
        .Field("center", &Collider::SetCenter, &Collider::Center);
}

void Collider::SetIsTrigger(bool isTrigger) {
    _isTrigger = isTrigger;
    NoteChange();
}

void Collider::SetCenter(const Vec3& center) {
    _center = center;
    NoteChange();
}

// Scaled counts on a scale without negative parts, so a mirrored object keeps its size, while the
// center still goes through the signed transform.
Solid Collider::WorldSolid() const {
    const Transform& transform = GetTransform();
    Solid solid = Scaled(glm::abs(transform.WorldScale()));
    solid.center = _center == Vec3(0) ? transform.Position() : transform.LocalToWorld(_center);
    solid.rotation = transform.Rotation();
    return solid;
}

Stream<Ref<Collider>> Collider::TriggerEnters() {
    // The listeners are counted because pairs that nobody listens to are never tested.
    return Stream<Ref<Collider>>([self = Ref(this)](const auto& observer) {
        if (!self) {
            observer->Dispose();
            return;
        }
        // NoteChange makes the next search test this collider even at rest; otherwise a first
        // listener would not hear of what already overlaps it. The Ref is checked again because a
        // subscription may end after the collider is gone.
        const auto countListener = [self](int change) {
            if (self) {
                self->_listenerCount += change;
                self->NoteChange();
            }
        };
        countListener(1);
        observer->Hold(Subscription::OnDispose([countListener] { countListener(-1); }));
        self->_entered.AsStream().Connect(observer);
    });
}

void Collider::OnEnabled() {
    PhysicsWorld& world = PhysicsWorld::Current();
    // Coming back as 9 instead of 3 turns the contact key (3, 5) into (5, 9), which counts as new.
    _serial = world.NextSerial();
    world.Colliders().Add(*this, _seat);
    NoteChange();
}

void Collider::OnDisabled() {
    _seat.Leave();
}

void BoxCollider::Describe(TypeBuilder<BoxCollider>& type) {
    // A collider stands for the shape of a thing, which has a size.
    type.Field("size", &BoxCollider::SetSize, &BoxCollider::Size, Above(0));
}

void BoxCollider::SetSize(const Vec3& size) {
    _size = size;
    NoteChange();
}

Solid BoxCollider::Scaled(const Vec3& scale) const {
    return {.extents = _size * scale * 0.5f};
}

void SphereCollider::Describe(TypeBuilder<SphereCollider>& type) {
    // A collider stands for the shape of a thing, which has a size.
    type.Field("radius", &SphereCollider::SetRadius, &SphereCollider::Radius, Above(0));
}

void SphereCollider::SetRadius(float radius) {
    _radius = radius;
    NoteChange();
}

Solid SphereCollider::Scaled(const Vec3& scale) const {
    return {.radius = _radius * std::max({scale.x, scale.y, scale.z})};
}

void CapsuleCollider::Describe(TypeBuilder<CapsuleCollider>& type) {
    // A collider stands for the shape of a thing, which has a size.
    type.Field("radius", &CapsuleCollider::SetRadius, &CapsuleCollider::Radius, Above(0))
        .Field("height", &CapsuleCollider::SetHeight, &CapsuleCollider::Height, Above(0));
}

void CapsuleCollider::SetRadius(float radius) {
    _radius = radius;
    NoteChange();
}

void CapsuleCollider::SetHeight(float height) {
    _height = height;
    NoteChange();
}

// The extent is half the line between the centers of the caps. Radius 0.5 and height 2 at scale 1
// give 1 - 0.5 = 0.5; an x scale of 3 gives radius 1.5 and 1 - 1.5, which is limited to 0: a
// sphere.
Solid CapsuleCollider::Scaled(const Vec3& scale) const {
    const float radius = _radius * std::max(scale.x, scale.z);
    return {.extents = {0, std::max(_height * scale.y * 0.5f - radius, 0.0f), 0}, .radius = radius};
}

} // namespace engine
