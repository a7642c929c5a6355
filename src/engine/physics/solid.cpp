#include "engine/physics/solid.h"

#include <BulletCollision/CollisionShapes/btBoxShape.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkEpa2.h>

#include "engine/physics/bullet_math.h"

namespace engine {
namespace {

/// A point and a line are boxes too, so one shape serves for every core.
struct Core : btBoxShape {
    explicit Core(const Solid& solid) : btBoxShape(btVector3(1, 1, 1)) {
        setImplicitShapeDimensions(ToBullet(solid.extents));
    }
};

float DistanceToCore(const Solid& solid, const Vec3& point) {
    const Vec3 local = glm::conjugate(solid.rotation) * (point - solid.center);
    return glm::length(glm::max(glm::abs(local) - solid.extents, 0.0f));
}

} // namespace

bool Solid::Overlaps(const Solid& other) const {
    // Where a core is a point, its distance is all there is to know.
    const float reach = radius + other.radius;
    if (other.extents == Vec3(0)) {
        return DistanceToCore(*this, other.center) <= reach;
    }
    if (extents == Vec3(0)) {
        return DistanceToCore(other, center) <= reach;
    }

    const Core core(*this);
    const Core otherCore(other);
    const Vec3 offset = other.center - center;
    btGjkEpaSolver2::sResults result;
    const bool coresAreApart =
        btGjkEpaSolver2::Distance(&core, ToBullet(Vec3(0), rotation), &otherCore,
                                  ToBullet(offset, other.rotation), ToBullet(offset), result);
    return !coresAreApart || result.distance <= reach;
}

} // namespace engine
