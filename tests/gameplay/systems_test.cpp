/*
 * Checks what holds for the gameplay systems as a whole: a replaced level leaves nothing behind,
 * systems without managers come to rest, and a wrongly filled level is refused. The first test
 * plays through the managers, while the other two place the level's JSON straight into the scene.
 * That is also how single fields can be spoiled before the level is read.
 */
#include <gmock/gmock.h>

#include "ecs/base_system.h"
#include "engine/assets/asset.h"
#include "engine/tween/tween.h"
#include "game/register_types.h"
#include "gameplay/gameplay_test.h"

namespace Pennick::Glimtrail {
namespace {

using Quellum::Core::BaseSystem;
using testing::HasSubstr;

// The using-declaration makes the member's name accessible here. A pointer to it still has the
// type of a BaseSystem member, so it can be applied to any system without a cast.
struct OpenSystem : BaseSystem {
    using BaseSystem::LifetimeDisposables;
};

using SystemsTest = GameplayTest;

TEST_F(SystemsTest, NothingOfALevelStaysBehind) {
    const TestLevel level{
        .road = {RecruitPoint({0, 0, 2}, Block(5)), RecruitPoint({3, 0, 2}, {{0, 0, 0}}),
                 Obstacle({3, 0, 0}, R"("obstacleType": "Rotating")")},
        .finishZ = 5,
        .bossHealth = 9};
    // The level is picked to be replaced with things still going on: the obstacle turns without
    // end, and the group at x = 3 is passed by. Six teeth beat the boss in two bites, 9 - 6 = 3
    // and 3 - 5 = -2.
    const auto countAfterRound = [&] {
        Play(level);
        EXPECT_TRUE(RunToEnd());
        // Counting takes place in a plain level, the same both times, so whatever the played level
        // leaves behind shows up as a difference.
        Load({});
        RunFor(2);
        int subscriptions = 0;
        for (const BaseSystem* system : GetScene().FindComponents<BaseSystem>()) {
            subscriptions += (system->*&OpenSystem::LifetimeDisposables).ActiveCount();
        }
        return std::tuple(subscriptions, engine::Tweens::ActiveCount(), GetScene().ObjectCount());
    };
    const auto first = countAfterRound();
    // The two rounds are compared with each other rather than with fixed numbers, so what the
    // managers keep for good doesn't matter.
    EXPECT_EQ(countAfterRound(), first);
}

TEST_F(SystemsTest, WithoutTheirManagersTheSystemsEndUpInitialisedAndIdle) {
    // The new run starts without a scene, so none of the managers from the constructor's scene are
    // there.
    NewRun();
    game::RegisterTypes(Types());
    GetRuntime().Start();
    Place(TestLevel{.road = {Obstacle({0, 0, 0})}}.ToJson());
    RunFor(31);
    const auto systems = GetScene().FindComponents<BaseSystem>();
    EXPECT_EQ(systems.size(), 6u);
    for (const BaseSystem* system : systems) {
        EXPECT_TRUE(system->Initialized().Value()) << system->Label();
    }
    // The level does have a tooth, but the crowd doesn't take it in without the managers.
    EXPECT_EQ(MemberCount(), 0);
    EXPECT_THAT(Logged(engine::LogType::Exception), testing::IsEmpty());
    TakeErrors();
}

TEST_F(SystemsTest, ALevelThatCouldNotBePlayedIsRefused) {
    struct Case {
        std::string good, bad, field;
    };
    // Each row swaps one text of a valid level for a bad one and names the field that the error
    // must mention. For example, dropping broken0 leaves nine broken teeth for ten healthy ones,
    // and crumbs has no children to serve as pieces.
    const Case cases[] = {
        {R"("Health": 100)", R"("Health": 0)", "Health"},
        {R"("damage": 1)", R"("damage": 0)", "damage"},
        {R"("piecesContainer": "pieces")", R"("piecesContainer": "crumbs")", "piecesContainer"},
        {R"("piecesContainer": "pieces")", R"("piecesContainer": ".")", "piecesContainer"},
        {R"(["broken0",)", "[", "brokenTeeth"},
        {R"(["healthy0",)", "[null,", "healthyTeethes"},
        {R"("upperPart": "upper")", R"("upperPart": "mouth")", "upperPart"},
        {R"({"jaw": "jaw"})", "{}", "jaw"},
        {R"("crowdMat": "Test/Member",)", "", "crowdMat"},
        {R"({"cam": null})", R"({"cam": "."}, "Camera": {})", "cam"},
        {R"("moveTime": 1)", R"("moveTime": 0)", "moveTime"},
    };
    // The moving obstacle is there for the last row, which needs a moveTime to spoil.
    const TestLevel level{
        .road = {Obstacle({}, R"("obstacleType": "Moving", "moveOffset": 1, "moveTime": 1)")}};
    for (const auto& [good, bad, field] : cases) {
        std::string json = level.ToJson();
        // Every row starts from a fresh copy, so there is one mistake at a time. The good text
        // must match ToJson's output to the letter, or replace throws.
        json.replace(json.find(good), good.size(), bad);
        // A field that is left out is named in quotes; one that is given, at its place.
        EXPECT_THAT([&] { Place(json); },
                    testing::ThrowsMessage<engine::AssetError>(testing::AnyOf(
                        HasSubstr('"' + field + '"'), HasSubstr("." + field + ": "))));
    }
}

} // namespace
} // namespace Pennick::Glimtrail
