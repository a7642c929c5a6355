/*
 * Checks how infos and the systems that ask for their types find each other, and how systems get
 * their periodic calls. The small classes at the top write what they hear into journals and
 * strings, which the tests compare in order. The tests vary whether infos or systems come first,
 * destroy objects from inside hooks, and take the registry away or end the run to see what late
 * calls do.
 */
#include <gmock/gmock.h>

#include "engine/async/waits.h"
#include "infosystems/register_types.h"
#include "infosystems/samples/example_systems.h"
#include "support/engine_test.h"
#include "support/quit_watcher.h"

using namespace Tarnwick::Common;
using namespace Tarnwick::Common::InfoSystems;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

namespace {

class Sweet : public BaseInfo<Sweet> {
    ENGINE_TYPE(Sweet, BaseInfo)
};

// Being a Sweet as well, a toffee is announced to systems that ask for sweets.
class Toffee : public Sweet {
    ENGINE_TYPE(Toffee, Sweet)

    void OnFrame() override {}
};

class Brush : public BaseInfo<Brush> {
    ENGINE_TYPE(Brush, BaseInfo)
};

class Meddler : public BaseInfo<Meddler> {
    ENGINE_TYPE(Meddler, BaseInfo)

    void OnFrame() override {}
    void OnAfterFrame() override {}
};

class MeddlingSystem : public BaseSystem<> {
    ENGINE_TYPE(MeddlingSystem, BaseSystem)

    void OnPhysicsStep() override {}
};

/// Writes down "+name" and "-name" as infos come and go.
class Dentist : public BaseSystem<Sweet, Brush> {
    ENGINE_TYPE(Dentist, BaseSystem)

public:
    using BaseSystem::Info0List;
    using BaseSystem::Info1List;
    using BaseSystem::T0Type;
    using BaseSystem::T1Type;

    std::vector<std::string> Take() { return std::exchange(journal, {}); }

    std::vector<std::string> journal;
    float enablingSeconds = 0;
    std::function<void()> onSweet = [] {};

private:
    engine::Task<> OnSystemEnable() override {
        // With zero seconds enabling ends without a wait; otherwise the announcements are held
        // back for that long.
        if (enablingSeconds > 0) {
            co_await engine::Seconds(enablingSeconds);
        }
    }

    void OnInfoRegistered(Sweet& info) override {
        journal.push_back("+" + info.Name());
        // The hook runs after the entry is written, so it finds this info already counted in the
        // journal.
        onSweet();
    }

    void OnInfoRegistered(Brush& info) override { journal.push_back("+" + info.Name()); }
    using BaseSystem::OnInfoRemoved;
    // Only sweets leave a "-" entry. The using line above keeps this overload from hiding the one
    // for brushes.
    void OnInfoRemoved(Sweet& info) override { journal.push_back("-" + info.Name()); }
};

// OnFixedUpdate is overridden without a marker interface for it, and no test expects an 'f' among
// the calls.
class Clock : public BaseSystem<>, public ISystemWithUpdate, public ISystemWithLateUpdate {
    ENGINE_TYPE(Clock, BaseSystem)

public:
    using BaseSystem::SubscribeUpdate;

    std::string calls;
    std::function<void()> onUpdate = [] {};

private:
    void OnUpdate(float) override {
        calls += 'u';
        onUpdate();
    }

    void OnFixedUpdate() override { calls += 'f'; }
    void OnLateUpdate() override { calls += 'l'; }
};

class InfoSystemsTest : public EngineTest {
protected:
    InfoSystemsTest() { infosystems::RegisterTypes(Types()); }
};

} // namespace

TEST_F(InfoSystemsTest, ASystemHearsOfItsInfosTypeByTypeAtEveryEnabling) {
    Make<Brush>("brush");
    Sweet& mint = Make<Sweet>("mint");
    Make<Toffee>("toffee");
    Dentist& dentist = Make<Dentist>();
    // The brush was made first but comes last: the order follows the system's type list, then the
    // order of creation.
    EXPECT_THAT(dentist.Take(), ElementsAre("+mint", "+toffee", "+brush"));

    mint.SetEnabled(false);
    mint.SetEnabled(true);
    EXPECT_THAT(dentist.Take(), ElementsAre("-mint", "+mint"));

    // What happens while the system is disabled is not replayed. Enabling announces the infos
    // present at that time, so there is no "-toffee", and mint is announced anew.
    dentist.SetEnabled(false);
    At("toffee").DestroyNow();
    Make<Sweet>("fudge");
    dentist.SetEnabled(true);
    EXPECT_THAT(dentist.Take(), ElementsAre("+mint", "+fudge", "+brush"));
    EXPECT_EQ(Sweet::GetAllInfos()->Count(), 2);
    EXPECT_EQ(dentist.Info0List().Count(), 2);
    EXPECT_EQ(dentist.Info1List().Count(), 1);
    EXPECT_EQ(&dentist.T0Type(), &engine::TypeOf<Sweet>());
    EXPECT_EQ(&dentist.T1Type(), &engine::TypeOf<Brush>());
    EXPECT_FALSE(UpdateProvider::IsAlive()) << "no system asked for periodic calls";
}

TEST_F(InfoSystemsTest, AnnouncementsWaitForTheEnableStepAndEndWithTheirInfo) {
    Dentist& dentist = Make<Dentist>();
    dentist.SetEnabled(false);
    Make<Brush>("brush");
    Make<Sweet>("mint");
    Sweet& fudge = Make<Sweet>("fudge");
    dentist.enablingSeconds = 3;
    dentist.SetEnabled(true);
    // These two changes fall into the three seconds of enabling: one info arrives and one leaves
    // before anything has been announced.
    Make<Sweet>("late");
    fudge.SetEnabled(false);

    RunFor(2.9f);
    EXPECT_THAT(dentist.Take(), IsEmpty());
    RunFor(0.1f);
    // "late" is a sweet but follows the brush, because the infos present at enabling go first and
    // later arrivals queue behind them. Fudge left unannounced, so it has neither entry.
    EXPECT_THAT(dentist.Take(), ElementsAre("+mint", "+brush", "+late"));
}

TEST_F(InfoSystemsTest, AWalkSurvivesHooksThatDestroyInfosOrTheSystem) {
    Dentist& dentist = Make<Dentist>();
    dentist.SetEnabled(false);
    for (const char* name : {"a", "b", "c", "d"}) {
        Make<Sweet>(name);
    }
    // At "a" the hook destroys that info and the next, so the walk must skip "b". At "c" it
    // destroys the system, so "d" is not announced.
    dentist.onSweet = [&] {
        if (dentist.journal.size() == 1) {
            At("a").DestroyNow();
            At("b").DestroyNow();
        } else {
            dentist.DestroyNow();
        }
    };
    dentist.SetEnabled(true);
    EXPECT_THAT(dentist.Take(), ElementsAre("+a", "+c"));
    RunFrames();
    Make<Sweet>("after the system is gone");
}

TEST_F(InfoSystemsTest, PeriodicHooksFollowTheMarkersUntilTheSystemIsDestroyed) {
    Clock& first = Make<Clock>();
    Clock& second = Make<Clock>();
    // The marker has already subscribed this clock. The extra call must not double its updates:
    // two frames give "ulul".
    first.SubscribeUpdate();
    // Disabling does not stop the periodic calls; destroying the system does.
    first.SetEnabled(false);
    RunFrames(2);
    EXPECT_EQ(first.calls, "ulul");

    second.calls.clear();
    // The first clock is called before the second, so its exception costs the second one its
    // update of that frame, but not its late update.
    first.onUpdate = [] { throw std::runtime_error("boom"); };
    RunFrames();
    EXPECT_EQ(second.calls, "l") << "a failure cuts that one relay short";
    EXPECT_THAT(TakeErrors(), ElementsAre("boom"));

    first.onUpdate = [&] {
        // The second clock is destroyed after the update relay has begun but before its own turn,
        // and must be passed over.
        second.DestroyNow();
        second.onUpdate = [] { ADD_FAILURE() << "a destroyed system was called"; };
    };
    RunFrames();
}

TEST_F(InfoSystemsTest, DeclaringAnEngineHookIsReported) {
    Make<Meddler>();
    // Toffee overrides OnFrame too, but it derives from Sweet and not directly from BaseInfo, and
    // no report is expected for it. Meddler's OnAfterFrame adds none either.
    Make<Toffee>();
    Make<MeddlingSystem>();
    EXPECT_THAT(
        TakeErrors(),
        ElementsAre(
            "[BaseInfo]: Prohibited method declared! BaseInfo = Meddler; methodName = OnFrame",
            "[BaseSystem]: Prohibited method declared! BaseSystem = MeddlingSystem; "
            "methodName = OnPhysicsStep"));
}

TEST_F(InfoSystemsTest, OnceTheRegistryIsGoneInfosAndSystemsStayIdle) {
    Make<Sweet>("mint");
    // The registry is destroyed by hand while the game runs on. Infos that leave or arrive later,
    // and a new system, must then cause no more than a warning.
    At("Tarnwick.Common.InfoSystems.SystemImplementation.Infos (Singleton)").DestroyNow();
    RunFrames();
    At("mint").DestroyNow();
    Make<Sweet>("fudge");
    EXPECT_THAT(Make<Dentist>().Take(), IsEmpty());
    EXPECT_THAT(Logged(engine::LogType::Warning),
                testing::Contains(HasSubstr("Infos' already destroyed. Returning null.")));
}

TEST_F(InfoSystemsTest, OnceTheApplicationQuitsTheRegistryIsGoneAndTheProviderIsLeftAlone) {
    Make<Sweet>("mint");
    Clock& clock = Make<Clock>();
    // The address is taken while the provider is alive, so that the quit hook can compare it with
    // what Instance returns later.
    UpdateProvider* const provider = &UpdateProvider::Instance();
    bool checked = false;
    Make<QuitWatcher>().onQuit = [&] {
        EXPECT_EQ(SystemImplementation::Infos::Instance(), nullptr);
        // During the quit IsAlive is false although the provider object still exists, and a dying
        // clock goes by that and does not unsubscribe.
        EXPECT_FALSE(UpdateProvider::IsAlive());
        clock.GetSceneObject().DestroyNow();
        EXPECT_FALSE(provider->OnUpdate.IsEmpty()) << "the clock left its entry there";
        EXPECT_EQ(&UpdateProvider::Instance(), provider) << "is still the one";
        checked = true;
    };
    EndRun();
    // If the quit hook never ran, none of its checks would have either, and the test would pass
    // for nothing.
    EXPECT_TRUE(checked);
    EXPECT_THAT(Logged(engine::LogType::Warning),
                ElementsAre("[Singleton] Instance "
                            "'Tarnwick.Common.InfoSystems.SystemImplementation.Infos' already "
                            "destroyed. Returning null."));
}

TEST_F(InfoSystemsTest, TheSamplesTellTheirLifeCycle) {
    Place(R"({"name": "Demo", "ExampleSystem": {}, "ExampleInfo1": {"intProperty": 4}})");
    // The second info is disabled right after it is placed, which is why the last message counts 1
    // of infos1 and not 2.
    Place(R"({"ExampleInfo1": {}})").GetComponent<Example::ExampleInfo1>()->SetEnabled(false);
    // The extra frame carries the run just past the three second mark.
    RunFor(3 + FrameSeconds);
    EXPECT_THAT(Logged(engine::LogType::Log),
                testing::IsSupersetOf(
                    {"[ExampleInfo1]: ExampleInfo1 is enabled.",
                     "[ExampleSystem]: new info1 with IntProperty=4 registered. (Demo)",
                     "[ExampleSystem]: on update actions on 1 of infos1 and 0 of infos2."}));
}
