/*
 * Tests entity components, the systems that track them and the singletons that hold both, using
 * small probe types. Rolling writes down each hook call as "+" or "-" and the wheel's name, so a
 * test can compare calls and their order. Changes to components reach a system after a frame,
 * which is why the tests call RunFrames between a change and its check; objects that are switched
 * or destroyed reach it at once. Systems initialise over game time, which RunFor moves on.
 */
#include <gmock/gmock.h>

#include "ecs/entities_container.h"
#include "ecs/on_component_system.h"
#include "ecs/register_types.h"
#include "ecs/systems.h"
#include "engine/async/waits.h"
#include "support/engine_test.h"
#include "support/quit_watcher.h"

namespace EcsProbes {

using namespace Quellum::Core;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class Wheel : public EntityComponent<Wheel> {
    ENGINE_TYPE(Wheel, EntityComponent)
};

class Brake : public EntityComponent<Brake> {
    ENGINE_TYPE(Brake, EntityComponent)
};

// Overrides a frame hook that entity components may not have; the test of authoring mistakes
// expects the complaint.
class Meddler : public EntityComponent<Meddler> {
    ENGINE_TYPE(Meddler, EntityComponent)

    void OnFrame() override {}
};

/// Tracks the wheels that have no brake on.
class Rolling : public OnComponentSystem<Wheel> {
    ENGINE_TYPE(Rolling, OnComponentSystem)

public:
    static void Describe(engine::TypeBuilder<Rolling>& type) {
        // A wheel leaves this system when its entity gains an enabled Brake, and comes back when
        // that brake is disabled.
        type.Mark(OnEntitiesWithoutComponents{TypesOf<Brake>()});
    }

    using OnComponentSystem::AffectedComponents;
    // Empties the record as well, so the next check sees only what came after this one.
    std::vector<std::string> TakeHeard() { return std::exchange(_heard, {}); }

    // Runs inside the registration hook, so a test can subscribe or destroy things in the middle
    // of the system's own work.
    std::function<void(Wheel&)> onRegistered;

private:
    void OnComponentRegistered(Wheel& wheel) override {
        // Written before the callback runs: a callback that destroys its own wheel causes the "-"
        // entry while it is still running, and "+c" has to stand before "-c".
        _heard.push_back("+" + wheel.Name());
        if (onRegistered) {
            onRegistered(wheel);
        }
    }
    void OnComponentUnregistered(Wheel& wheel) override { _heard.push_back("-" + wheel.Name()); }

    std::vector<std::string> _heard;
};

/// Takes a second to initialise. Abstract, and marked for its subclasses.
class SlowSystem : public BaseSystem {
    ENGINE_TYPE(SlowSystem, BaseSystem)

public:
    static void Describe(engine::TypeBuilder<SlowSystem>& type) {
        // "slow" is given twice to show that a system lists each tag once.
        type.Mark(RegisterAutomatically{}).Mark(SystemTags{{"slow", "heavy", "slow"}});
    }

    // Stays 0 until the second in OnSystemEnable is over, which shows that updates wait for it.
    int updates = 0;

protected:
    SlowSystem() = default;

private:
    engine::Task<> OnSystemEnable() override { co_await engine::Seconds(1); }
    void OnSystemUpdate() override { ++updates; }
};

// Has no marks of its own; automatic registration and tags come from SlowSystem.
class Boiler : public SlowSystem {
    ENGINE_TYPE(Boiler, SlowSystem)
};

class Piston : public BaseSystem {
    ENGINE_TYPE(Piston, BaseSystem)

public:
    static void Describe(engine::TypeBuilder<Piston>& type) {
        type.Mark(RequireAnotherSystems{TypesOf<Boiler>()});
    }
};

class MeddlingSystem : public BaseSystem {
    ENGINE_TYPE(MeddlingSystem, BaseSystem)

    void OnFirstFrame() override {}
};

class EcsTest : public EngineTest {
protected:
    // Has to be done again after NewRun, as the test of marked systems does.
    EcsTest() { ecs::RegisterTypes(Types()); }
};

TEST_F(EcsTest, ASingletonOutlastsScenesUntilAnyInstanceIsDestroyed) {
    const engine::Ref first = EntitiesContainer::Instance();
    EXPECT_EQ(first->Name(), "EntitiesContainer");
    AddAsset("Scenes/Empty", "{}");
    GetScene().Load("Empty");
    EXPECT_EQ(EntitiesContainer::Instance(), &*first);

    // This destroys a second instance, not the one that Instance gave, and still Instance returns
    // null from then on, with a warning.
    Make<EntitiesContainer>().GetSceneObject().DestroyNow();
    EXPECT_EQ(EntitiesContainer::Instance(), nullptr);
    EXPECT_THAT(Logged(engine::LogType::Warning),
                ElementsAre("[Singleton] Instance 'Quellum.Core.EntitiesContainer' already "
                            "destroyed. Returning null."));

    // One that is placed before the first call is taken as the instance, and no other is made.
    auto& placed = Make<SystemsContainer>();
    EXPECT_EQ(SystemsContainer::Instance(), &placed);
}

TEST_F(EcsTest, OnceTheApplicationQuitsASingletonIsGoneForGood) {
    const SystemsContainer* const container = SystemsContainer::Instance();
    std::vector<const SystemsContainer*> found;
    Make<QuitWatcher>().onQuit = [&] {
        // Asked twice, because each call while quitting must return null and warn again; hence the
        // two warnings below.
        found.push_back(SystemsContainer::Instance());
        found.push_back(SystemsContainer::Instance());
        EXPECT_EQ(GetScene().FindComponents<SystemsContainer>().size(), 1u) << "made no other";
    };
    EXPECT_EQ(SystemsContainer::Instance(), container);
    EndRun();
    EXPECT_THAT(found, ElementsAre(nullptr, nullptr));
    const std::string warning =
        "[Singleton] Instance 'Quellum.Core.SystemsContainer' already "
        "destroyed. Returning null.";
    EXPECT_THAT(Logged(engine::LogType::Warning), ElementsAre(warning, warning));
}

TEST_F(EcsTest, ComponentChangesReachTheSystemsInOneRefreshAfterTheFrame) {
    auto& system = Make<Rolling>();
    int refreshes = 0;
    EntitiesContainer::Instance()
        ->EntityRegistrationUpdated.Subscribe([&] { ++refreshes; })
        .AddTo(system);
    auto& wheel = Make<Wheel>("a");
    EXPECT_THAT(system.TakeHeard(), IsEmpty());
    RunFrames();
    EXPECT_THAT(system.TakeHeard(), ElementsAre("+a"));

    Entity& entity = *wheel.GetEntity();
    // Off and on again within one frame cancel out, so the system hears nothing. Disabling a Brake
    // that the entity does not have is no error.
    entity.DisableComponent<Wheel>();
    entity.EnableComponent<Wheel>();
    entity.DisableComponent<Brake>();
    RunFrames(3);
    // One refresh for the wheel's arrival and one for the three calls above together; the frames
    // without a change add none.
    EXPECT_EQ(refreshes, 2);
    EXPECT_THAT(system.TakeHeard(), IsEmpty());

    Brake& brake = entity.AddEComponent<Brake>();
    // Adding a component that the entity already has returns the one that is there.
    EXPECT_EQ(&entity.AddEComponent<Brake>(), &brake);
    RunFrames();
    EXPECT_THAT(system.TakeHeard(), ElementsAre("-a"));
    EXPECT_THAT(Brake::GetAllEntities(), ElementsAre(engine::Ref(entity)));

    brake.Disable();
    RunFrames();
    EXPECT_THAT(system.TakeHeard(), ElementsAre("+a"));
    EXPECT_THAT(Brake::GetAllEntities(), IsEmpty());
}

TEST_F(EcsTest, AnObjectsComingAndGoingReachesTheSystemsAtOnce) {
    auto& system = Make<Rolling>();
    engine::SceneObject& object = Make<Wheel>("a").GetSceneObject();
    RunFrames();
    // No frame runs between these three calls, yet each is heard; the first "+a" comes from the
    // frame before them.
    object.SetActive(false);
    object.SetActive(true);
    object.DestroyNow();
    EXPECT_THAT(system.TakeHeard(), ElementsAre("+a", "-a", "+a", "-a"));
    EXPECT_EQ(system.AffectedComponents().Count(), 0);
}

TEST_F(EcsTest, AnEntitysSubscriptionsEndWhenItLeavesOrTheSystemForgetsIt) {
    auto& system = Make<Rolling>();
    std::vector<std::string> ended;
    system.onRegistered = [&](Wheel& wheel) {
        // The name is copied into the subscription, because it is needed when the subscription
        // ends and the wheel may be gone by then.
        system.AddToEntityDisposable(
            *wheel.GetEntity(),
            engine::Subscription::OnDispose([&, name = wheel.Name()] { ended.push_back(name); }));
    };
    auto& first = Make<Wheel>("a");
    Make<Wheel>("b");
    Make<Wheel>("c");
    RunFrames();

    first.Disable();
    EXPECT_THAT(ended, IsEmpty());
    // Disabling a component takes effect with the frame, so the subscription for "a" lives until
    // here.
    RunFrames();
    EXPECT_THAT(ended, ElementsAre("a"));

    system.TakeHeard();
    system.onRegistered = nullptr;
    // Disabling the system makes it forget its wheels at once, which ends the subscriptions for
    // "b" and "c" without a frame.
    system.SetEnabled(false);
    EXPECT_THAT(ended, ElementsAre("a", "b", "c"));
    system.SetEnabled(true);
    // "a" is missing because its component is still disabled.
    EXPECT_THAT(system.TakeHeard(), ElementsAre("+b", "+c"));
}

TEST_F(EcsTest, HooksMayDestroyEntitiesInTheMiddleOfAWalk) {
    auto& system = Make<Rolling>();
    // Off while the wheels are made, so that enabling it below registers all four in a single
    // walk.
    system.SetEnabled(false);
    for (const char* name : {"a", "b", "c", "d"}) {
        Make<Wheel>(name);
    }
    RunFrames();
    system.onRegistered = [&](Wheel& wheel) {
        if (wheel.Name() == "a") {
            At("b").DestroyNow();
        } else if (wheel.Name() == "c") {
            At("c").DestroyNow();
        }
    };
    system.SetEnabled(true);
    // "b" is destroyed before the walk reaches it and is never heard of. "c" goes during its own
    // registration, and the walk still gets to "d".
    EXPECT_THAT(system.TakeHeard(), ElementsAre("+a", "+c", "-c", "+d"));

    std::vector<std::string> walked;
    for (const engine::Ref<Wheel> wheel : system.AffectedComponents()) {
        walked.push_back(wheel->Name());
        // Destroying the wheel just visited takes it out of the collection being walked; the walk
        // must go on to "d" all the same.
        wheel->GetSceneObject().DestroyNow();
    }
    EXPECT_THAT(walked, ElementsAre("a", "d"));
    EXPECT_EQ(system.AffectedComponents().Count(), 0);
}

TEST_F(EcsTest, MarkedSystemsAreAddedAtStartUnlessTheSceneHasThem) {
    for (const bool placed : {false, true}) {
        NewRun();
        ecs::RegisterTypes(Types());
        // Only Boiler can be added by itself: SlowSystem is abstract and Rolling has no mark for
        // it. So one system is found either way.
        Types().Add<SlowSystem, Boiler, Rolling>();
        if (placed) {
            Make<Boiler>("Placed");
        }
        GetRuntime().Start();

        const auto systems = GetScene().FindComponents<BaseSystem>();
        ASSERT_EQ(systems.size(), 1u);
        // The name tells which it is: one added at start sits on the SystemsContainer object.
        EXPECT_EQ(systems[0]->Name(), placed ? "Placed" : "SystemsContainer");
        EXPECT_THAT(systems[0]->Tags(), ElementsAre("slow", "heavy"));
    }
}

TEST_F(EcsTest, ASystemIsUpdatedAndCountsAsReadyOnlyAfterItsInitialisation) {
    auto& boiler = Make<Boiler>();
    const auto all = Systems::AllSystemsInitialization();
    const auto tagged = Systems::SystemsWithTagInitialization("heavy");
    // There is no Piston in the scene. Waiting for it is not over at once, but it does not wait
    // for ever either.
    const auto absent = Systems::SystemInitialization<Piston>();
    EXPECT_FALSE(absent.IsDone());
    // Boiler needs one second: at 0.9 it is not ready, and at 0.9 + 0.2 = 1.1 it is.
    RunFor(0.9f);
    EXPECT_TRUE(absent.IsDone());
    EXPECT_FALSE(all.IsDone() || tagged.IsDone());
    EXPECT_EQ(boiler.updates, 0);

    RunFor(0.2f);
    EXPECT_TRUE(all.IsDone() && tagged.IsDone());
    EXPECT_GT(boiler.updates, 0);
    EXPECT_TRUE(Systems::SystemInitialization<Boiler>().IsDone());
}

TEST_F(EcsTest, AnAwaiterGoesOnPastASystemDestroyedWhileItWaits) {
    auto& first = Make<Boiler>();
    Make<Rolling>();
    const auto all = Systems::AllSystemsInitialization();
    const auto one = Systems::SystemInitialization<Boiler>();
    RunFor(0.5f);
    // Half-way through its second, Boiler will never be ready; both waits have to end with its
    // destruction.
    first.GetSceneObject().DestroyNow();
    EXPECT_TRUE(all.IsDone());
    EXPECT_TRUE(one.IsDone());
}

TEST_F(EcsTest, DisablingCancelsAnInitialisationAndEnablingStartsAfresh) {
    auto& boiler = Make<Boiler>();
    auto& untagged = Make<Rolling>();
    RunFor(0.5f);
    Systems::DisableSystemsWithTag("slow");
    EXPECT_FALSE(boiler.IsEnabled());
    EXPECT_TRUE(untagged.IsEnabled());

    Systems::EnableAllRegisteredSystems();
    RunFor(0.7f);
    // 0.5 s before the break and 0.7 s after it would be enough if the initialisation went on
    // where it stopped. It starts afresh, so it is ready only after 0.7 + 0.4 = 1.1 s.
    EXPECT_FALSE(boiler.Initialized().Value());
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("cancel")));
    RunFor(0.4f);
    EXPECT_TRUE(boiler.Initialized().Value());
}

TEST_F(EcsTest, AuthoringMistakesAreReported) {
    Make<Meddler>();
    Make<MeddlingSystem>();
    Make<Piston>();
    Make<Rolling>();
    Make<Rolling>("Twin");
    // The errors come in the order in which the objects were made. The first Rolling is accepted;
    // its twin is the one refused.
    EXPECT_THAT(
        TakeErrors(),
        ElementsAre("[EntityComponent]: Prohibited method declared! EntityComponent = "
                    "EcsProbes.Meddler; methodName = OnFrame",
                    "<b>[MeddlingSystem]:</b> Prohibited method declared! System = "
                    "EcsProbes.MeddlingSystem; methodName = OnFirstFrame",
                    "<b>[Piston]:</b> Missing required system! EntitySystem = EcsProbes.Piston; "
                    "requiredSystem = EcsProbes.Boiler",
                    HasSubstr("Couldn't add system to catalog EcsProbes.Rolling -> Twin!")));

    // Adding the system that Piston requires afterwards brings no further complaint.
    Make<Boiler>();
    RunFrames();
    EXPECT_THAT(TakeErrors(), IsEmpty());
}

} // namespace EcsProbes
