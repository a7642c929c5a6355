/*
 * Tests the event bus, its argument list and the string-keyed EventManager. The bus is one shared
 * instance, and what reached a listener is collected in a list whose order and signs tell who
 * heard what. The listeners read their arguments through a cursor, so several tests depend on
 * where that cursor stands when an event is raised.
 */
#include "utilities/broadcaster.h"

#include <gmock/gmock.h>

#include "engine/scene/transform.h"
#include "support/engine_test.h"
#include "utilities/event_manager.h"

namespace Pennick::Utils {

/// Outside the anonymous namespace, since only an exported method has a name at run time.
struct BusListener {
    void Hear(EventParams args);

    std::vector<int> heard;
};

// Takes the arguments by value, so moving the cursor here does not move it for the raiser or for
// other listeners.
void BusListener::Hear(EventParams args) {
    heard.push_back(args.Next<int>());
}

namespace {

using testing::ElementsAre;

class BroadcasterTest : public EngineTest {
protected:
    Broadcaster& _bus = Broadcaster::Instance();
    BusListener _ear;
    // An object paired with a method. A second listener built from the same pair counts as equal,
    // which is what lets it be removed later.
    Broadcaster::Listener _listener{&_ear, &BusListener::Hear};
};

TEST_F(BroadcasterTest, ParamsGiveADefaultForWhatIsNotThere) {
    EventParams args{5, "a", 6};
    EXPECT_EQ(args.ElementAt<std::string>(1), "a");
    EXPECT_EQ(args.ElementAt<std::string>(0), "");
    EXPECT_EQ(args.FirstOf<std::string>(), "a");
    EXPECT_EQ(args.FirstOf<float>(), 0);
    // Next steps over an element of another type as well: \"a\" reads as 0 and the cursor still
    // moves on to 6. Past the end it goes on giving 0.
    for (const int expected : {5, 0, 6, 0}) {
        EXPECT_EQ(args.Next<int>(), expected);
    }
}

TEST_F(BroadcasterTest, ParamsGiveAPointerToADerivedClassAsItsBase) {
    struct Shape {
        virtual ~Shape() = default;
    };
    struct Circle : Shape {};
    struct Square : Shape {};
    Circle circle;
    const Square square;
    const auto shared = std::make_shared<Circle>();
    EventParams args{&circle, &square, shared, std::shared_ptr<Shape>()};

    EXPECT_EQ(args.ElementAt<Shape*>(0), &circle);
    EXPECT_EQ(args.ElementAt<const Shape*>(0), &circle);
    // The real class of the object decides, so a Circle asked for as a Square gives null.
    EXPECT_EQ(args.ElementAt<Square*>(0), nullptr);
    EXPECT_EQ(args.ElementAt<Shape*>(1), nullptr) << "a const object stays const";
    EXPECT_EQ(args.ElementAt<const Shape*>(1), &square);
    const auto shape = args.ElementAt<std::shared_ptr<Shape>>(2);
    EXPECT_EQ(shape.get(), shared.get());
    // The three owners are `shared`, the copy inside `args` and `shape`.
    EXPECT_EQ(shared.use_count(), 3) << "the copy shares the owner";
    EXPECT_EQ(args.ElementAt<std::shared_ptr<Square>>(2), nullptr);
    EXPECT_EQ(args.ElementAt<Shape*>(2), nullptr) << "a shared pointer is no raw one";
    EXPECT_EQ(args.ElementAt<std::shared_ptr<Shape>>(3), nullptr);
    EXPECT_EQ(args.FirstOf<const Shape*>(), &circle);
    // The search passes over the raw pointers at 0 and 1 and stops at the shared one at 2.
    EXPECT_EQ(args.FirstOf<std::shared_ptr<const Shape>>().get(), shared.get());
}

TEST_F(BroadcasterTest, EveryListenerReadsFromWhereTheRaiserStood) {
    _bus.AddListener(1, _listener);
    _bus.SetListener(true, 1, [&](EventParams args) { _ear.heard.push_back(-args.Next<int>()); });
    EventParams args{5, 6};
    // Moves past 5 before raising, so both listeners start at 6.
    args.Next<int>();
    _bus.Invoke(1, args);
    // Nobody listens to event 2, so this adds nothing.
    _bus.Invoke(2, args);
    // Removes _listener through an equal one built afresh. Only the lambda is left for the next
    // event, which gives -7.
    _bus.SetListener(false, 1, {&_ear, &BusListener::Hear});
    _bus.Invoke(1, {7});
    EXPECT_THAT(_ear.heard, ElementsAre(6, -6, -7));
}

TEST_F(BroadcasterTest, AnObjectsListenersHearOnlyThatObject) {
    engine::SceneObject& door = GetScene().CreateObject("Door");
    engine::SceneObject& wall = GetScene().CreateObject("Wall");
    _bus.AddListener(door, 1, _listener);
    // A null object is accepted, and the listener does not become one for the whole bus: the 1
    // raised next goes unheard.
    _bus.AddListener(nullptr, 1, _listener);
    _bus.Invoke(1, {1});
    _bus.Invoke(wall, 1, true, {2});
    _bus.Invoke(door, 1, true, {3});
    // A component stands for the object it sits on, so the door's listener hears 4.
    _bus.Invoke(door.GetTransform(), 1, true, {4});
    _bus.RemoveListener(door, 1, _listener);
    _bus.Invoke(door, 1, true, {5});
    EXPECT_THAT(_ear.heard, ElementsAre(3, 4));
}

// The clearing happens while the door's event is being delivered. The door's other listener still
// gets that 1, while 2 and 3 find an empty bus.
TEST_F(BroadcasterTest, AListenerMayClearTheBus) {
    engine::SceneObject& door = GetScene().CreateObject("Door");
    _bus.AddListener(door, 1, [&](EventParams) { _bus.ClearAndRemoveAllListeners(); });
    _bus.AddListener(door, 1, _listener);
    _bus.AddListener(1, _listener);
    _bus.Invoke(door, 1, true, {1});
    _bus.Invoke(door, 1, false, {2});
    _bus.Invoke(1, {3});
    EXPECT_THAT(_ear.heard, ElementsAre(1));
}

TEST_F(BroadcasterTest, ListenersAreNamedByClassAndMethod) {
    // The name is the run-time one with dots between its parts; a lambda has no method name to
    // show.
    EXPECT_EQ(_listener.Name(), "Pennick.Utils.BusListener.Hear");
    EXPECT_EQ(Broadcaster::Listener([](EventParams) {}).Name(), "(unnamed)");
}

using EventManagerTest = EngineTest;

TEST_F(EventManagerTest, ATriggerReachesTheListenersOfItsKind) {
    Make<EventManager>().EnableLogging = true;
    std::string heard;
    const EventManager::Listener plain = [&] { heard += "plain "; };
    EventManager::StartListening("Hit", plain);
    EventManager::StartListening(
        "Hit", [&](const std::any& param) { heard += std::any_cast<std::string>(param); });
    EventManager::StartListening(
        "Hit", engine::Delegate<int, int>([&](int a, int b) { heard += std::to_string(a + b); }));

    // A trigger with a parameter reaches the listener that takes one and then the plain one,
    // giving \"param plain \".
    EventManager::TriggerEvent("Hit", std::string("param "));
    EventManager::TriggerEvent<int, int>("Hit", 1, 2);
    // No listener takes a single int, so nothing happens and nothing is logged.
    EventManager::TriggerEvent<int>("Hit", 1);
    EventManager::StopListening("Hit", plain);
    EventManager::TriggerEvent("Hit");
    // Leaves no \"Firing\" line in the log expected below, unlike \"Hit\", although logging is on.
    EventManager::TriggerEvent("ResourceGenerated");
    EXPECT_EQ(heard, "param plain 3");
    EXPECT_THAT(TakeErrors(), ElementsAre("Subscribed to Hit", "[P] Subscribed to Hit",
                                          "[P] Firing Hit", "Unsubscribed from Hit", "Firing Hit"));
}

// Stopping is quiet because there is nothing to undo, whereas a trigger without a manager both
// logs an error and throws.
TEST_F(EventManagerTest, OnlyStoppingWorksWithoutAManager) {
    EventManager::StopListening("Hit", [] {});
    EXPECT_THROW(EventManager::TriggerEvent("Hit"), std::logic_error);
    EXPECT_THAT(TakeErrors(), ElementsAre(testing::HasSubstr("one active EventManager")));
}

} // namespace
} // namespace Pennick::Utils
