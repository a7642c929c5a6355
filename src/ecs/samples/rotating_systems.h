#pragma once

#include "ecs/on_component_system.h"
#include "ecs/samples/c_rotating_thing.h"

// One job done in both styles: each turns every CRotatingThing, so a scene places one of the two.
namespace Quellum::Examples::Systems {

class ESRotatingThing : public Core::OnEntitySystem {
    ENGINE_TYPE(ESRotatingThing, Core::OnEntitySystem)

public:
    static void Describe(engine::TypeBuilder<ESRotatingThing>& type);

private:
    void OnEntityRegistered(Core::Entity& entity) override;
    void OnSystemUpdate() override;
};

class CSRotatingThing : public Core::OnComponentSystem<Components::CRotatingThing> {
    ENGINE_TYPE(CSRotatingThing, OnComponentSystem)

private:
    void OnComponentRegistered(Components::CRotatingThing& thing) override;
};

} // namespace Quellum::Examples::Systems
