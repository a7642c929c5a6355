/*
 * Lists the fields that an asset can set and computes the object's place on its circle.
 */
#include "ecs/samples/c_rotating_thing.h"

#include <cmath>

#include "engine/assets/fields.h"

namespace Quellum::Examples::Components {

void CRotatingThing::Describe(engine::TypeBuilder<CRotatingThing>& type) {
    type.Field("Radius", &CRotatingThing::Radius)
        .Field("RotationSpeed", &CRotatingThing::RotationSpeed);
}

void CRotatingThing::TurnTo(float angle) {
    CurrentAngle = angle;
    const engine::Vec2 direction(std::cos(angle), std::sin(angle));
    // With centre (1, 2), Radius 2 and angle 0 this gives (3, 2, 0).
    GetTransform().SetPosition(engine::Vec3(CenterPosition + Radius * direction, 0));
}

} // namespace Quellum::Examples::Components
