#pragma once

#include "ecs/entity_component.h"
#include "engine/reactive/command.h"

namespace Quellum::Examples::Components {

/// A component can carry a command for systems to subscribe to.
class CExampleComponent1 : public Core::EntityComponent<CExampleComponent1> {
    ENGINE_TYPE(CExampleComponent1, EntityComponent)

public:
    engine::Command<> ExampleRC;
};

/// A component can carry data, and reset it in a hook.
class CExampleComponent2 : public Core::EntityComponent<CExampleComponent2> {
    ENGINE_TYPE(CExampleComponent2, EntityComponent)

public:
    int ExampleIntProperty = 0;

private:
    void OnComponentEnable() override { ExampleIntProperty = 0; }
};

/// A component can be a mere mark, which decides the systems that an entity belongs to.
class CExampleComponent3 : public Core::EntityComponent<CExampleComponent3> {
    ENGINE_TYPE(CExampleComponent3, EntityComponent)
};

} // namespace Quellum::Examples::Components
