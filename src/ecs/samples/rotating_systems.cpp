#include "ecs/samples/rotating_systems.h"

#include "engine/reactive/timers.h"

namespace Quellum::Examples::Systems {

using Components::CRotatingThing;

namespace {

engine::Subscription StartTurning(engine::Ref<CRotatingThing> thing) {
    thing->TurnTo(0);
    return engine::EveryPhysicsStep().Subscribe([thing] {
        // A destroyed component's entity leaves the system only after the frame.
        if (thing) {
            thing->TurnTo(thing->CurrentAngle + thing->RotationSpeed * engine::Time::Delta());
        }
    });
}

} // namespace

void ESRotatingThing::Describe(engine::TypeBuilder<ESRotatingThing>& type) {
    type.Mark(Core::OnEntitiesWithComponents{Core::TypesOf<CRotatingThing>()});
}

void ESRotatingThing::OnEntityRegistered(Core::Entity& entity) {
    AddToEntityDisposable(entity, StartTurning(entity.EComponent<CRotatingThing>()));
}

void ESRotatingThing::OnSystemUpdate() {
    for ([[maybe_unused]] const auto& entity : AffectedEntities()) {
        // Work that a system does for each of its entities in every frame goes here.
    }
}

void CSRotatingThing::OnComponentRegistered(CRotatingThing& thing) {
    AddToEntityDisposable(*thing.GetEntity(), StartTurning(thing));
}

} // namespace Quellum::Examples::Systems
