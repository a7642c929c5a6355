// Each case is a class that takes over one hook of a framework base. The build compiles the file
// once for each case, and a case marked "refused" passes only if the compiler refuses exactly that
// hook for overriding a sealed one; a case marked "compiles" shows what such a class may override.

#include "ecs/base_system.h"
#include "framework/manager.h"
#include "infosystems/base_system.h"

using Tarnwick::Common::InfoSystems::BaseInfo;
using Tarnwick::Common::InfoSystems::InfoList;
using Tarnwick::Common::ManagersCore::Manager;

// Puts each framework base to the test with a Probe class that takes over one hook, or, in the
// cases marked "compiles", several. The preprocessor chain keeps one Probe per compilation, the
// first whose macro is defined, and stops with an error when none is. Chalk and Slate are the two
// infos that InfoSystem is built over, while PlainInfoSystem is built over none, so the two show
// how the update signatures follow the list of infos. Nothing here is run: the result is what the
// compiler accepts or refuses.
class Chalk : public BaseInfo<Chalk> {
    // Inside the class the bare name BaseInfo stands for BaseInfo<Chalk>, so the template argument
    // need not be repeated.
    ENGINE_TYPE(Chalk, BaseInfo)
};

// A second info, so that a system over both can be given one list too few.
class Slate : public BaseInfo<Slate> {
    ENGINE_TYPE(Slate, BaseInfo)
};

using InfoSystem = Tarnwick::Common::InfoSystems::BaseSystem<Chalk, Slate>;
using PlainInfoSystem = Tarnwick::Common::InfoSystems::BaseSystem<>;
using EntitySystem = Quellum::Core::BaseSystem;

#if defined(MANAGER_CREATED) // refused: OnCreated
// The `override` on the hook matters: if the base no longer declared OnCreated, the compiler would
// complain that nothing is overridden, which is a different error, and the case would fail instead
// of passing by accident.
class Probe : public Manager<Probe> {
    ENGINE_TYPE(Probe, Manager)
    void OnCreated() override {}
};
#elif defined(MANAGER_FIRST_FRAME) // refused: OnFirstFrame
class Probe : public Manager<Probe> {
    ENGINE_TYPE(Probe, Manager)
    void OnFirstFrame() override {}
};
#elif defined(MANAGER_ENABLED)     // refused: OnEnabled
class Probe : public Manager<Probe> {
    ENGINE_TYPE(Probe, Manager)
    void OnEnabled() override {}
};
#elif defined(MANAGER_DISABLED)    // refused: OnDisabled
class Probe : public Manager<Probe> {
    ENGINE_TYPE(Probe, Manager)
    void OnDisabled() override {}
};
#elif defined(MANAGER_DESTROYED)   // refused: OnDestroyed
class Probe : public Manager<Probe> {
    ENGINE_TYPE(Probe, Manager)
    void OnDestroyed() override {}
};
#elif defined(MANAGER_OWN_HOOKS)   // compiles
// The counterpart of the five refusals above: these hooks must stay open, or a seal has gone too
// far.
class Probe : public Manager<Probe> {
    ENGINE_TYPE(Probe, Manager)
    engine::Task<> ManagerInitialization() override { co_return; }
    void OnManagerDisable() override {}
    // Open to a manager, although the entity system below seals the hook of the same name.
    void OnFrame() override {}
};

#elif defined(ENTITY_SYSTEM_FRAME)        // refused: OnFrame
// This base is no template, so Probe is not passed to it as an argument.
class Probe : public EntitySystem {
    ENGINE_TYPE(Probe, EntitySystem)
    void OnFrame() override {}
};
#elif defined(ENTITY_SYSTEM_PHYSICS_STEP) // refused: OnPhysicsStep
class Probe : public EntitySystem {
    ENGINE_TYPE(Probe, EntitySystem)
    void OnPhysicsStep() override {}
};
#elif defined(ENTITY_SYSTEM_AFTER_FRAME)  // refused: OnAfterFrame
class Probe : public EntitySystem {
    ENGINE_TYPE(Probe, EntitySystem)
    void OnAfterFrame() override {}
};
#elif defined(ENTITY_SYSTEM_ATTACHED)     // refused: OnAttached
class Probe : public EntitySystem {
    ENGINE_TYPE(Probe, EntitySystem)
    void OnAttached() override {}
};
#elif defined(ENTITY_SYSTEM_OWN_HOOKS)    // compiles
// The creation, first frame, enabling, disabling and destruction hooks that a manager seals are
// all open here; what is sealed is the per-frame and physics hooks and OnAttached.
class Probe : public EntitySystem {
    ENGINE_TYPE(Probe, EntitySystem)
    void OnCreated() override {}
    void OnFirstFrame() override {}
    void OnEnabled() override {}
    void OnDisabled() override {}
    void OnDestroyed() override {}
    // This and the next two are the hooks left open to a system that may not override OnFrame,
    // OnPhysicsStep or OnAfterFrame.
    void OnSystemUpdate() override {}
    void OnSystemFixedUpdate() override {}
    void OnSystemLateUpdate() override {}
};

#elif defined(INFO_CREATED)       // refused: OnCreated
class Probe : public BaseInfo<Probe> {
    ENGINE_TYPE(Probe, BaseInfo)
    void OnCreated() override {}
};
#elif defined(INFO_FIRST_FRAME)   // refused: OnFirstFrame
class Probe : public BaseInfo<Probe> {
    ENGINE_TYPE(Probe, BaseInfo)
    void OnFirstFrame() override {}
};
#elif defined(INFO_ENABLED)       // refused: OnEnabled
class Probe : public BaseInfo<Probe> {
    ENGINE_TYPE(Probe, BaseInfo)
    void OnEnabled() override {}
};
#elif defined(INFO_DISABLED)      // refused: OnDisabled
class Probe : public BaseInfo<Probe> {
    ENGINE_TYPE(Probe, BaseInfo)
    void OnDisabled() override {}
};
#elif defined(INFO_DESTROYED)     // refused: OnDestroyed
class Probe : public BaseInfo<Probe> {
    ENGINE_TYPE(Probe, BaseInfo)
    void OnDestroyed() override {}
};
#elif defined(INFO_OF_A_SUBCLASS) // refused: OnEnabled
// Derives from Chalk and not from BaseInfo directly, to show that the seal still holds one level
// further down.
class Probe : public Chalk {
    ENGINE_TYPE(Probe, Chalk)
    void OnEnabled() override {}
};
#elif defined(INFO_OWN_HOOKS)     // compiles
class Probe : public BaseInfo<Probe> {
    ENGINE_TYPE(Probe, BaseInfo)
    engine::Task<> OnInfoEnable() override { co_return; }
    // One letter apart from the sealed OnCreated: OnCreate is open to an info, OnCreated is not.
    void OnCreate() override {}
};

#elif defined(INFO_SYSTEM_CREATED)                    // refused: OnCreated
class Probe : public InfoSystem {
    ENGINE_TYPE(Probe, InfoSystem)
    void OnCreated() override {}
};
#elif defined(INFO_SYSTEM_ENABLED)                    // refused: OnEnabled
// Built on the system without infos, so that the seal is also shown for an empty list.
class Probe : public PlainInfoSystem {
    ENGINE_TYPE(Probe, PlainInfoSystem)
    void OnEnabled() override {}
};
#elif defined(INFO_SYSTEM_DISABLED)                   // refused: OnDisabled
class Probe : public InfoSystem {
    ENGINE_TYPE(Probe, InfoSystem)
    void OnDisabled() override {}
};
#elif defined(INFO_SYSTEM_ADDITION)                   // refused: DeliverRegistered
class Probe : public InfoSystem {
    ENGINE_TYPE(Probe, InfoSystem)
    void DeliverRegistered(const engine::TypeInfo&, Info&) override {}
};
#elif defined(INFO_SYSTEM_REMOVAL)                    // refused: DeliverRemoved
class Probe : public InfoSystem {
    ENGINE_TYPE(Probe, InfoSystem)
    void DeliverRemoved(const engine::TypeInfo&, Info&) override {}
};
#elif defined(INFO_SYSTEM_UPDATE_WITHOUT_LISTS)       // refused: OnUpdate
// InfoSystem has two infos, so an update that takes no lists is refused here, while the same
// signature compiles on PlainInfoSystem in the last case.
class Probe : public InfoSystem {
    ENGINE_TYPE(Probe, InfoSystem)
    void OnUpdate(float) override {}
};
#elif defined(INFO_SYSTEM_UPDATE_WITH_ONE_LIST)       // refused: OnUpdate
class Probe : public InfoSystem {
    ENGINE_TYPE(Probe, InfoSystem)
    void OnUpdate(float, InfoList<Chalk>) {}
};
#elif defined(INFO_SYSTEM_PHYSICS_STEP_WITHOUT_LISTS) // refused: OnFixedUpdate
class Probe : public InfoSystem {
    ENGINE_TYPE(Probe, InfoSystem)
    void OnFixedUpdate() override {}
};
#elif defined(INFO_SYSTEM_PHYSICS_STEP_WITH_ONE_LIST) // refused: OnFixedUpdate
// Chalk's list alone is not enough for a system over Chalk and Slate; the step with both lists
// compiles in INFO_SYSTEM_OWN_HOOKS.
class Probe : public InfoSystem {
    ENGINE_TYPE(Probe, InfoSystem)
    void OnFixedUpdate(InfoList<Chalk>) override {}
};
#elif defined(INFO_SYSTEM_PROVIDER_UPDATE)            // refused: OnProviderUpdate
class Probe : public InfoSystem {
    ENGINE_TYPE(Probe, InfoSystem)
    void OnProviderUpdate(float) override {}
};
#elif defined(INFO_SYSTEM_OWN_HOOKS)                  // compiles
// Shows the full signatures for two infos, next to the hooks that do not depend on the infos at
// all.
class Probe : public InfoSystem {
    ENGINE_TYPE(Probe, InfoSystem)
    engine::Task<> OnSystemEnable() override { co_return; }
    void OnCreate() override {}
    void OnSystemDisable() override {}
    void OnLateUpdate() override {}
    // The info's type picks the overload: this one is for Chalk, the next for Slate.
    void OnInfoRegistered(Chalk&) override {}
    void OnInfoRemoved(Slate&) override {}
    // One list for each info, in the order of the system's template arguments: Chalk, then Slate.
    void OnUpdate(float, InfoList<Chalk>, InfoList<Slate>) override {}
    void OnFixedUpdate(InfoList<Chalk>, InfoList<Slate>) override {}
    // Open on a system, although an info seals its own OnDestroyed and the system seals OnCreated,
    // OnEnabled and OnDisabled.
    void OnDestroyed() override {}
};
#elif defined(PLAIN_INFO_SYSTEM_OWN_HOOKS)            // compiles
// With no infos the list parameters vanish, leaving just the float for the update and nothing for
// the fixed update.
class Probe : public PlainInfoSystem {
    ENGINE_TYPE(Probe, PlainInfoSystem)
    void OnUpdate(float) override {}
    void OnFixedUpdate() override {}
};
#else
#error "No case is chosen"
#endif
