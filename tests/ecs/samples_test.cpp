/*
 * Runs the sample systems in a test scene and judges them by component state, log lines and object
 * positions. The fixture registers the sample types before a test body starts, so that Place can
 * build systems and entities from JSON that names them. Tests place the systems first, then the
 * entities, and let time pass before they check.
 */
#include <gmock/gmock.h>

#include "ecs/register_types.h"
#include "ecs/samples/example_components.h"
#include "support/engine_test.h"

namespace {

using namespace Quellum::Examples::Components;
using engine::Vec3;

class SamplesTest : public EngineTest {
protected:
    SamplesTest() { ecs::RegisterTypes(Types()); }
};

TEST_F(SamplesTest, AMarkMovesAnEntityFromOneSystemToTheOther) {
    Place(R"({"ESExampleOnEntitySystem1": {}, "ESExampleOnEntitySystem2": {}})");
    const engine::SceneObject& thing = Place(R"({"name": "Thing",
        "CExampleComponent1": {}, "CExampleComponent2": {}, "CExampleComponent3": {}})");
    // Both are references into the components, so count shows the current value at each later
    // check.
    const auto& command = thing.GetComponent<CExampleComponent1>()->ExampleRC;
    const int& count = thing.GetComponent<CExampleComponent2>()->ExampleIntProperty;
    RunFor(1);
    command.Execute();
    command.Execute();
    EXPECT_EQ(count, 2);

    thing.GetComponent<CExampleComponent3>()->Disable();
    RunFor(1.5f);
    command.Execute();
    EXPECT_EQ(count, 1);
    EXPECT_THAT(Logged(engine::LogType::Log),
                testing::IsSupersetOf({"[ESExampleOnEntitySystem1]: Thing was unregistered",
                                       "[ESExampleOnEntitySystem2]: system initialization finished",
                                       "[ESExampleOnEntitySystem2]: Thing was registered"}));
}

TEST_F(SamplesTest, AReminderEndsWithItsComponent) {
    Place(R"({"CSExampleOnComponentSystem": {}})");
    Place(R"({"name": "Kept", "CExampleComponent1": {}})");
    Place(R"({"name": "Gone", "CExampleComponent1": {}})");
    // After 5.5 seconds in all, the 5 second reminder has come for Kept, while Gone was switched
    // off at 4.5 seconds and must add none.
    RunFor(4.5f);
    At("Gone").SetActive(false);
    RunFor(1);
    EXPECT_THAT(Logged(engine::LogType::Log),
                testing::Contains(testing::HasSubstr("second ago")).Times(1));
    EXPECT_THAT(
        Logged(engine::LogType::Log),
        testing::Contains("[CSExampleOnComponentSystem]: Kept was registered 5 second ago"));
}

TEST_F(SamplesTest, EitherRotatingSystemCirclesAThingUntilItIsDisabled) {
    for (const std::string systemName : {"ESRotatingThing", "CSRotatingThing"}) {
        SCOPED_TRACE(systemName);
        engine::SceneObject& system = Place("{\"" + systemName + "\": {}}");
        // The thing circles its starting point (1, 1) in the plane z = 0. Radius 2 puts it at (3,
        // 1, 0) first, and 1.5708 radians a second is a quarter turn, to (1, 3, 0), after one
        // second.
        engine::SceneObject& thing = Place(R"({"position": [1, 1, 7],
            "CRotatingThing": {"Radius": 2, "RotationSpeed": 1.5708}})");
        RunFrames();
        EXPECT_EQ(thing.GetTransform().Position(), Vec3(3, 1, 0));
        RunFor(1);
        system.SetActive(false);
        RunFor(1);
        EXPECT_LT(glm::distance(thing.GetTransform().Position(), Vec3(1, 3, 0)), 0.1f);
        thing.DestroyNow();
    }
}

} // namespace
