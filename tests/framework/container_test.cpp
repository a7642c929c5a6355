/*
 * Checks how contracts are registered by class and found again: by waiting, through a stream, by
 * direct lookup, or from a scene object together with an identifier. One contract class and a
 * subclass of it serve all the cases. The first test goes through the shared Modules::All()
 * container, the next two each build their own, and the last ties contracts to scene objects and
 * follows them until the object is destroyed.
 */
#include "framework/container.h"

#include "engine/async/task.h"
#include "engine/scene/transform.h"
#include "support/engine_test.h"

namespace Tarnwick::Common {
namespace {

class CDoor : public Contract<CDoor> {
    ENGINE_TYPE(CDoor, Contract)

public:
    int initializations = 0;

private:
    void Initialize() override { ++initializations; }
};

class CTrapDoor : public CDoor {
    ENGINE_TYPE(CTrapDoor, CDoor)
};

engine::Task<> Fetch(std::shared_ptr<CDoor>* result) {
    *result = co_await Modules::All().ResolveAsync<CDoor>();
}

using ContainerTest = EngineTest;

TEST_F(ContainerTest, AWaiterGoesOnAfterTheRegistrationAndALatecomerAtOnce) {
    std::shared_ptr<CDoor> early, late;
    Fetch(&early);
    const auto door = std::make_shared<CDoor>();
    Modules::All().Register(door);
    // Register does not resume a waiter inside the call, so early stays empty until frames run. A
    // request made after the registration has nothing to wait for and fills late without a frame.
    EXPECT_EQ(early, nullptr);
    Fetch(&late);
    EXPECT_EQ(late, door);
    RunFrames();
    EXPECT_EQ(early, door);
}

TEST_F(ContainerTest, StreamsHearLaterContractsOfSubclassesButLookupsAreExact) {
    Container container;
    int once = 0, always = 0;
    container.ResolveAsync<CDoor>().Subscribe([&] { ++once; });
    // The stream counts the CTrapDoor as well as the CDoor and reaches 2, while the awaited form
    // stops at 1. Resolve, by contrast, finds no CDoor as long as only the subclass is registered.
    container.ResolveStream<CDoor>().Subscribe([&] { ++always; });
    container.Register(std::make_shared<CTrapDoor>());
    EXPECT_EQ(container.Resolve<CDoor>(), nullptr);
    container.Register(std::make_shared<CDoor>());
    EXPECT_EQ(once, 1);
    EXPECT_EQ(always, 2);
}

TEST_F(ContainerTest, AClassIsTakenUntilItsRegistrationIsDisposed) {
    Container container;
    const auto door = std::make_shared<CDoor>();
    const auto other = std::make_shared<CDoor>();
    const engine::Subscription registration = container.Register(door);
    EXPECT_THROW(container.Register(other), std::logic_error);
    EXPECT_THROW(container.Register(door, engine::TypeOf<CTrapDoor>()), std::logic_error);
    EXPECT_THROW(container.Register(nullptr), std::invalid_argument);
    EXPECT_EQ(container.Resolve<CDoor>(), door);

    // The three refusals above left door in place. Only disposing of its registration frees the
    // class for other.
    registration.Dispose();
    container.Register(other);
    EXPECT_EQ(container.Resolve<CDoor>(), other);
}

TEST_F(ContainerTest, AContractIsMadeOnceForEachTargetAndIdentifier) {
    engine::SceneObject& object = GetScene().CreateObject("Module");
    EXPECT_EQ(CDoor::TryGet(&object, ""), nullptr);
    const auto door = CDoor::Get(&object, "");
    // A component stands for the scene object it sits on, so asking through the transform finds
    // the same door and does not initialise it again.
    EXPECT_EQ(CDoor::Get(&object.GetTransform(), ""), door);
    EXPECT_EQ(door->initializations, 1);
    EXPECT_NE(door->GetSub<CDoor>("back"), door);
    EXPECT_NE(CDoor::Get(&GetScene().CreateObject("Other"), ""), door);
    door->Dispose();
    EXPECT_EQ(CDoor::TryGet(&object, ""), nullptr);

    using Extensions::IDisposableExtension::AddTo;
    // The door has been disposed of by now, yet a subscription tied to it lives on until the scene
    // object goes. One that is tied after that is ended at once.
    const auto tied = AddTo(engine::Subscription::OnDispose([] {}), door.get());
    EXPECT_TRUE(tied.IsActive());
    object.DestroyNow();
    EXPECT_FALSE(tied.IsActive());
    EXPECT_FALSE(AddTo(engine::Subscription::OnDispose([] {}), door.get()).IsActive());
    EXPECT_THROW(CDoor::Get(&object, ""), std::invalid_argument);
}

} // namespace
} // namespace Tarnwick::Common
