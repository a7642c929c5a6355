/*
 * Checks how managers register once their initialisation has ended, and what becomes of those who
 * wait for them. Three probe managers cover a plain start, a start that waits for another manager,
 * and one that takes a second and may abort or throw. Fetch stores the awaited reference in an
 * optional, so a wait that is still going on can be told from one that ended with an empty
 * reference. The tests then move the clock and compare the catalog and the logged messages.
 */
#include "framework/managers.h"

#include <gmock/gmock.h>

#include "engine/async/waits.h"
#include "support/engine_test.h"

namespace ManagerProbes {

using namespace Tarnwick::Common::ManagersCore;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::StartsWith;

class Plain : public Manager<Plain> {
    ENGINE_TYPE(Plain, Manager)

    void OnFrame() override {}
};

class Dependant : public Manager<Dependant> {
    ENGINE_TYPE(Dependant, Manager)

    engine::Task<> ManagerInitialization() override { co_await Managers::ResolveAsync<Plain>(); }
};

/// Comes to the end of its initialisation after a second.
class Slow : public Manager<Slow> {
    ENGINE_TYPE(Slow, Manager)

public:
    using Manager::ForceRegistration;

    enum class Outcome { Ready, Abort, Throw } outcome = Outcome::Ready;
    bool wasTidyWhenDisabled = false;

private:
    engine::Task<> ManagerInitialization() override {
        co_await engine::Seconds(1);
        // Read only after the wait, so a test can still choose the outcome once Make has returned.
        if (outcome == Outcome::Abort) {
            AbortRegistration();
        } else if (outcome == Outcome::Throw) {
            throw std::runtime_error("broken");
        }
    }

    void OnManagerDisable() override {
        // By the time this hook runs, the manager must already be out of the catalog and its
        // lifetime subscriptions must be ended. The flag keeps that state for the test to look at
        // later.
        wasTidyWhenDisabled = !Managers::Resolve<Slow>() && LifetimeDisposables.ActiveCount() == 0;
    }
};

template <class T>
engine::Task<> Fetch(std::optional<engine::Ref<T>>* result) {
    *result = co_await Managers::ResolveAsync<T>();
}

using ManagersTest = EngineTest;

TEST_F(ManagersTest, AChainOfWaitersGoesOnInsideOneRegistration) {
    std::optional<engine::Ref<Dependant>> dependant;
    std::optional<engine::Ref<Plain>> plain;
    Fetch(&dependant);
    const engine::Ref first = Make<Dependant>();
    // Behind a waiter that registers another manager before this one's turn comes.
    Fetch(&plain);
    const auto all = Managers::AllManagersRegistration();
    EXPECT_FALSE(dependant || plain || all.IsDone());

    // Registering Plain resumes Dependant, whose own registration then resumes the first waiter,
    // all before Make returns. No frame runs between this line and the checks.
    const engine::Ref second = Make<Plain>();
    EXPECT_EQ(dependant, first);
    EXPECT_EQ(plain, second);
    EXPECT_TRUE(all.IsDone());
    // Goes past the thirty seconds after which waits give up, so a timeout left running by one of
    // the fulfilled waits would come due here.
    RunFor(31);
}

TEST_F(ManagersTest, WaitersForAnAbortedManagerGiveUpAfterThirtyRealSeconds) {
    Make<Slow>().outcome = Slow::Outcome::Abort;
    RunFor(2);
    // With game time standing still, the waits can end only if their limit is counted in real
    // time. The checks at 29.9 and 30.1 seconds enclose it.
    engine::Time::SetScale(0);
    std::optional<engine::Ref<Slow>> result;
    Fetch(&result);
    const auto all = Managers::AllManagersRegistration();
    RunFor(29.9f);
    EXPECT_FALSE(result || all.IsDone());

    RunFor(0.2f);
    EXPECT_EQ(result, engine::Ref<Slow>());
    EXPECT_TRUE(all.IsDone());
    const char* timedOut =
        "[ManagersContainer]: Awaiting for ManagerProbes.Slow Manager timed out!";
    // Two waits time out, the one in Fetch and the one for all managers. Each logs its message
    // followed by a stack trace.
    EXPECT_THAT(TakeErrors(), ElementsAre(timedOut, StartsWith("StackTrace: "), timedOut,
                                          StartsWith("StackTrace: ")));
}

TEST_F(ManagersTest, AStartThatFailsOrIsInterruptedDoesNotRegister) {
    auto& slow = Make<Slow>();
    RunFor(0.5f);
    // Interrupts the start halfway; enabling begins a new one. After 0.7 seconds more the first
    // start would have been over, at 1.2 in all, but nothing is registered. The new one needs its
    // own full second, reached at 0.7 + 0.4 = 1.1.
    slow.SetEnabled(false);
    slow.SetEnabled(true);
    RunFor(0.7f);
    EXPECT_FALSE(Managers::Resolve<Slow>());
    RunFor(0.4f);
    EXPECT_TRUE(Managers::Resolve<Slow>());

    engine::Subscription::OnDispose([] {}).AddTo(slow.LifetimeDisposables);
    // Cleared so that a true below can come only from the disabling that follows.
    slow.wasTidyWhenDisabled = false;
    slow.SetEnabled(false);
    EXPECT_TRUE(slow.wasTidyWhenDisabled);

    slow.outcome = Slow::Outcome::Throw;
    slow.SetEnabled(true);
    RunFor(1.1f);
    EXPECT_FALSE(Managers::Resolve<Slow>());
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("broken")));
}

TEST_F(ManagersTest, AForcedRegistrationIsTheOnlyOne) {
    auto& slow = Make<Slow>();
    slow.ForceRegistration();
    EXPECT_TRUE(Managers::Resolve<Slow>());
    slow.ForceRegistration();
    // Long enough for the ordinary start to end after the forced registration. That end and the
    // second forced call log just one message between them.
    RunFor(2);
    EXPECT_THAT(Logged(engine::LogType::Log),
                ElementsAre("[Manager]: Manager ManagerProbes.Slow is already registered."));
}

TEST_F(ManagersTest, ADestroyedManagerIsNeitherHandedOutNorAwaitedAtStartUp) {
    Make<Plain>().GetSceneObject().DestroyNow();
    EXPECT_TRUE(Managers::AllManagersRegistration().IsDone());
    std::optional<engine::Ref<Plain>> result;
    Fetch(&result);
    // The wait stays open instead of yielding the destroyed manager, and the successor completes
    // it.
    EXPECT_FALSE(result);

    const engine::Ref successor = Make<Plain>();
    EXPECT_EQ(result, successor);
}

TEST_F(ManagersTest, AuthoringMistakesAreReportedAndTheFirstOfTwinsStays) {
    const engine::Ref first = Make<Plain>();
    Make<Plain>("Twin");
    EXPECT_EQ(Managers::Resolve<Plain>(), first);
    EXPECT_THAT(TakeErrors(),
                ElementsAre(HasSubstr("Couldn't add ManagerProbes.Plain manager to catalog"),
                            HasSubstr("Couldn't register manager ManagerProbes.Plain -> Twin!")));
}

} // namespace ManagerProbes
