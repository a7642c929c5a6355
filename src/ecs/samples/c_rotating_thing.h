#pragma once

#include "ecs/entity_component.h"

namespace Quellum::Examples::Components {

/// Circles, in the plane z = 0, around the place where it was created.
class CRotatingThing : public Core::EntityComponent<CRotatingThing> {
    ENGINE_TYPE(CRotatingThing, EntityComponent)

public:
    static void Describe(engine::TypeBuilder<CRotatingThing>& type);

    /// Sets the angle, and puts the object at that point of its circle.
    void TurnTo(float angle);

    float Radius = 0;
    /// Radians per second.
    float RotationSpeed = 0;
    engine::Vec2 CenterPosition{0};
    /// Radians, from +x towards +y.
    float CurrentAngle = 0;

private:
    void OnComponentCreation() override { CenterPosition = GetTransform().Position(); }
};

} // namespace Quellum::Examples::Components
