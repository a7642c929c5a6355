/*
 * Exercises streams, subscriptions, timers and events by recording what is delivered and comparing
 * the whole sequence. Several handlers change the very thing that is calling them: they
 * unsubscribe, subscribe, assign, throw or destroy the source during a delivery, and the recorded
 * order shows what the others still receive. The timers need frames to be run; the rest deliver
 * within the call that triggers them.
 */
#include <gmock/gmock.h>

#include "engine/reactive/collection.h"
#include "engine/reactive/event.h"
#include "engine/reactive/property.h"
#include "engine/reactive/timers.h"
#include "engine/scene/component.h"
#include "support/engine_test.h"

using namespace engine;
using testing::ElementsAre;

namespace {

class Listener : public Component {
    ENGINE_TYPE(Listener, Component)

public:
    void Hear(std::string& heard) { heard += Name(); }
    void Shout(std::string& heard) { heard += Name() + "!"; }
};

class ReactiveTest : public EngineTest {
protected:
    auto Record() {
        return [this](int value) { values.push_back(value); };
    }

    std::vector<int> values;
};

} // namespace

TEST_F(ReactiveTest, ADeliverySkipsWhoLeftAndMissesWhoJoinedMeanwhile) {
    Command<int> command;
    Subscription second;
    command.First().Subscribe([&] {
        second.Dispose();
        command.Subscribe(Record());
        throw std::runtime_error("boom");
    });
    second = command.Subscribe(Record());
    command.Subscribe([&](int value) { values.push_back(-value); });

    // On 1 the first handler drops second, adds a new subscriber and throws, so just -1 is
    // recorded. On 2 it is spent, and the new subscriber comes last.
    command.Execute(1);
    command.Execute(2);
    EXPECT_THAT(values, ElementsAre(-1, -2, 2));
    EXPECT_THAT(TakeErrors(), ElementsAre("boom"));
}

TEST_F(ReactiveTest, AHandlerMayDestroyItsOwnerAndItsSource) {
    auto command = std::make_unique<Command<int>>();
    SceneObject& owner = GetScene().CreateObject("Owner");
    command
        ->Subscribe([&, captured = std::make_shared<int>(9)] {
            owner.DestroyNow();
            command.reset();
            // The running handler must outlive its own subscription: captured is read after the
            // owner and the command are gone.
            values.push_back(*captured);
        })
        .AddTo(owner);
    command->Subscribe(Record()).AddTo(owner);
    // Not tied to the owner, so it still gets the 1 that was being delivered when the command was
    // destroyed.
    const Subscription last = command->Subscribe(Record());

    command->Execute(1);
    EXPECT_THAT(values, ElementsAre(9, 1));
    EXPECT_FALSE(last.IsActive());
}

TEST_F(ReactiveTest, APropertyGivesItsValueThenEveryChange) {
    Property<int> property(1);
    property.Where([](int value) { return value == 2; }).Subscribe([&] { property = 3; });
    property.Subscribe(Record());
    property = 1;
    // The filtered handler assigns 3 while 2 is being delivered, and that nested change reaches
    // Record first: 3, then 2.
    property = 2;
    property.SetAndNotify(3);
    EXPECT_THAT(values, ElementsAre(1, 3, 2, 3));
}

TEST_F(ReactiveTest, OperatorsKeepTheirStateForEachSubscriber) {
    Property<int> property(0);
    const Stream<int> firstChange = property.Skip(1).First().Select([](int v) { return v * 10; });
    const Subscription early = firstChange.Subscribe(Record());
    property = 1;
    // A fresh Skip drops the current 1, so this subscriber gets 20 and its completion, while early
    // already ended with 10.
    firstChange.Subscribe(Record(), [&] { values.push_back(-1); });
    property = 2;
    property = 3;
    EXPECT_THAT(values, ElementsAre(10, 20, -1));
    EXPECT_FALSE(early.IsActive());
}

TEST_F(ReactiveTest, AGroupEndsItsMembersAndLetsGoOfThoseWhoseSourceIsGone) {
    SubscriptionGroup group;
    const auto captured = std::make_shared<int>();
    {
        Collection<int> shortLived;
        shortLived.Additions().Skip(1).Subscribe([captured] {}).AddTo(group);
        EXPECT_EQ(group.ActiveCount(), 1);
    }
    EXPECT_EQ(group.ActiveCount(), 0);
    EXPECT_EQ(captured.use_count(), 1);

    Command<int> command;
    for (const int value : {1, 2}) {
        command.Subscribe(Record()).AddTo(group);
        command.Execute(value);
        // The group stays usable after Clear; a subscription left from the first round would
        // record 2 twice.
        group.Clear();
    }
    command.Execute(3);
    EXPECT_THAT(values, ElementsAre(1, 2));
}

TEST_F(ReactiveTest, TimersKeepTheirBeatInGameTime) {
    const auto noteFrame = [&] { values.push_back(static_cast<int>(Time::FrameNumber())); };
    Timer(0).Subscribe(noteFrame);
    Interval(0.51f).Subscribe(noteFrame);
    Interval(0.3f).ThrottleFirst(0.5f).Subscribe(noteFrame);
    RunFor(1.6f);
    // At 60 frames a second, 0.51 s falls on frames 31, 62 and 92 (30.6, 61.2 and 91.8 rounded
    // up); counting anew from each late firing would give 93. The 0.3 s beat comes at 18, 36, 54,
    // 72 and 90, and the throttle drops 36 and 72.
    EXPECT_THAT(values, ElementsAre(1, 18, 31, 54, 62, 90, 92));
}

TEST_F(ReactiveTest, AnEventRunsTheListAsItStoodAndRemovesByObjectAndMethod) {
    Listener& a = Make<Listener>("a");
    Listener& b = Make<Listener>("b");
    Event<std::string&> event;
    // The removal counts from the next call, so the first still hears "a". Shout on the same
    // object stays.
    event.Add([&](std::string&) { event.Remove(&a, &Listener::Hear); });
    event.Add(&a, &Listener::Hear);
    event.Add(&a, &Listener::Shout);
    event.Add(&b, &Listener::Hear);

    std::string heard;
    event(heard);
    event(heard);
    b.DestroyNow();
    event(heard);
    EXPECT_EQ(heard,
              "aa!b"
              "a!b"
              "a!");
}
