/*
 * Plays rounds through the finish line and the boss fight, and checks the teeth in the jaw, the
 * camera, the boss and the saved damage at chosen moments. ReachFinish brings a level to the frame
 * of the finish, so the seconds that follow it count from there, and healths gathers what each
 * bite leaves. Expected places are world positions, found by adding the finish's z of 2 to the
 * offsets in the level's JSON.
 */
#include <gmock/gmock.h>

#include "engine/animation/animator.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "gameplay/gameplay_test.h"

namespace Pennick::Glimtrail {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class FightTest : public GameplayTest {
protected:
    /// Plays a level whose finish is at z = 2, up to the frame that reaches it.
    void ReachFinish(TestLevel level) {
        // The level is taken by value, so a test can pass the same constant level twice.
        level.finishZ = 2;
        Play(level);
        // Play has replaced the boss, so the subscription has to follow it. The present health is
        // delivered on subscribing, which is why the lists start with the boss's starting health,
        // and the clearing has to come first.
        healths.clear();
        The<CBoss>().Health.Subscribe([this](int health) { healths.push_back(health); });
        ASSERT_TRUE(RunUntil([this] { return finishCount > 0; }));
    }

    // Test/Debris starts kinematic with its collider off, so a part counts as loose only when both
    // have changed.
    static bool IsLoose(const engine::SceneObject& object) {
        return !object.GetComponent<engine::RigidBody>()->IsKinematic() &&
               object.GetComponent<engine::Collider>()->IsEnabled();
    }

    /// For each piece of the boss: '-' hidden, 'o' fallen off, '#' in place.
    std::string Pieces() {
        std::string picture;
        for (const engine::Transform* piece : The<CBoss>().piecesContainer->Children()) {
            const engine::SceneObject& object = piece->GetSceneObject();
            // Looseness is tested first, because a fallen piece is still active and would
            // otherwise be drawn as in place.
            picture += IsLoose(object) ? 'o' : (object.IsActiveSelf() ? '#' : '-');
        }
        return picture;
    }

    static float Distance(const engine::Component& thing, const Vec3& place) {
        return glm::distance(thing.GetTransform().Position(), place);
    }

    /// The boss's health at the finish and after each bite.
    std::vector<int> healths;
};

TEST_F(FightTest, TheTeethFillAsManySlotsAsThereAre) {
    // With 4 teeth all find a slot; with 25 the level's ten slots are the limit.
    for (const auto& [teeth, filled] : {std::pair(4, 4), {25, 10}}) {
        SCOPED_TRACE(teeth);
        ReachFinish({.teeth = Block(teeth)});
        const float z = RunnerPosition().z;
        const CJaw& jaw = The<CJaw>();
        RunFor(0.42f);
        EXPECT_EQ(jaw.healthyList.size(), 1u) << "they fly one after another";
        RunFor(1);
        int shown = 0;
        for (int slot = 0; slot < 10; ++slot) {
            // A slot shows a healthy or a broken tooth, so both lists are added up. A slot showing
            // both at once would push the sum over the expected number.
            shown +=
                jaw.healthyTeethes[slot]->IsActiveSelf() + jaw.brokenTeeth[slot]->IsActiveSelf();
        }
        EXPECT_EQ(shown, filled);
        EXPECT_EQ(std::ssize(jaw.healthyList), filled);
        EXPECT_EQ(GetScene().FindComponent<CRecruit>(), nullptr);
        EXPECT_EQ(RunnerPosition().z, z);
        EXPECT_EQ(finishCount, 1) << "although the finish has two triggers";
    }
}

TEST_F(FightTest, AWonFightFromTheFinishToTheLastBite) {
    // A bite takes as much health as there are healthy teeth, and a bite that doesn't kill costs
    // bossDamage teeth: 25 - 10 = 15, 15 - 9 = 6, 6 - 8 = -2.
    ReachFinish({.teeth = Block(10), .bossHealth = 25});
    const CJaw& jaw = The<CJaw>();
    const CBoss& boss = The<CBoss>();
    RunFor(2.5f);
    // The attack point is at z = 10 and the view at z = 12 from the finish, hence 12 and 14 here.
    // The view's turn of -40 degrees reads as 320.
    EXPECT_NEAR(Distance(jaw, {0, 1, 12}), 0, 0.01f);
    EXPECT_NEAR(Distance(Camera(), {6, 5, 14}), 0, 0.01f);
    EXPECT_NEAR(Camera().EulerAngles().y, 320, 0.1f);
    EXPECT_NE(Camera().Parent()->Name(), "Rig");
    EXPECT_EQ(boss.cg->Alpha(), 1);

    RunFor(1.5f);
    EXPECT_NEAR(Distance(jaw, {1, 0, 22 - 2}), 0, 0.01f) << "two reaches from the first piece";
    EXPECT_EQ(jaw.anim->CurrentState().name, engine::NameHash("Eat"));
    EXPECT_THAT(healths, ElementsAre(25));

    ASSERT_TRUE(RunUntil([&] { return healths.size() == 2; }));
    // 15 of 25 is 0.6 of the health, which leaves seven pieces: ten times the share, rounded down,
    // plus one, and at most ten. Death takes the last piece too.
    EXPECT_EQ(Pieces(), "ooo#######");
    EXPECT_TRUE(boss.explosionFX->IsActiveSelf());
    RunFrames(2);
    EXPECT_GT(boss.piecesContainer->Child(0).GetComponent<engine::RigidBody>()->Velocity().y, 0.5f);
    RunFor(0.95f);
    // Three pieces are gone, so the next is the one with index 3, at z = 2 + 20 + 3 = 25.
    EXPECT_NEAR(Distance(jaw, {1, 0, 25 - 1.2f}), 0, 0.01f) << "1.2 reaches from the next";

    EXPECT_TRUE(RunToEnd());
    // Time goes on after the result, so that a second result or a late bite would show up in the
    // lists.
    RunFor(3);
    EXPECT_THAT(results, ElementsAre(true));
    EXPECT_THAT(healths, ElementsAre(25, 15, 6, -2));
    EXPECT_EQ(jaw.healthyList.size(), 8u) << "the killing bite costs no tooth";
    EXPECT_EQ(jaw.anim->CurrentState().name, engine::NameHash("Win"));
    EXPECT_EQ(Pieces(), "oooooooooo");
    // The health itself ends at -2, but the label and the bar stop at zero.
    EXPECT_EQ(boss.healthText->GetText(), "0");
    EXPECT_EQ(boss.fill->FillAmount(), 0);
    EXPECT_EQ(boss.cg->Alpha(), 0);
    EXPECT_EQ(SavedDamage().Value(), 0);
    EXPECT_EQ(Camera().Parent()->Name(), "Rig");
}

TEST_F(FightTest, ALostFightsDamageCarriesIntoTheNextAttempt) {
    // Three teeth bite 7 down to 4 and two of them break; the last one bites it down to 3 and is
    // lost. The damage saved is 7 - 3 = 4.
    const TestLevel level{.teeth = Block(3), .bossHealth = 7, .bossDamage = 2};
    ReachFinish(level);
    EXPECT_FALSE(RunToEnd());
    RunFor(2);
    EXPECT_THAT(results, ElementsAre(false));
    EXPECT_THAT(healths, ElementsAre(7, 4, 3));
    const CJaw& jaw = The<CJaw>();
    EXPECT_FALSE(jaw.anim->IsEnabled());
    // Both halves drop: the upper one starts 2 above the jaw and must have sunk below 1.
    EXPECT_TRUE(IsLoose(*jaw.upperPart) && IsLoose(*jaw.bottomPart));
    EXPECT_LT(jaw.upperPart->GetTransform().Position().y, 1);
    EXPECT_EQ(SavedDamage().Value(), 4);

    ReachFinish(level);
    // Pieces lost in an earlier attempt are hidden from the start instead of falling again. With 3
    // of 7 left, 4.28 rounds down to 4, plus one makes five in place.
    EXPECT_EQ(Pieces(), "-----#####");
    EXPECT_TRUE(RunToEnd());
    EXPECT_THAT(healths, ElementsAre(3, 0));
    EXPECT_EQ(SavedDamage().Value(), 0);
}

TEST_F(FightTest, ABossStartsFromTheSavedDamageButNeverDead) {
    struct Case {
        int saved, health;
        std::string pieces;
    };
    // Saved damage is brought into the range from 0 to full health less one. So 500 leaves a
    // health of 1, and -5 leaves 100.
    const Case cases[] = {
        {0, 100, "##########"}, {20, 80, "-#########"}, {40, 60, "---#######"},
        {100, 1, "---------#"}, {500, 1, "---------#"}, {-5, 100, "##########"},
        {35, 65, "---#######"},
    };
    for (const auto& [saved, health, pieces] : cases) {
        SCOPED_TRACE(saved);
        SavedDamage() = saved;
        Load({});
        EXPECT_EQ(The<CBoss>().healthText->GetText(), std::to_string(health));
        EXPECT_FLOAT_EQ(The<CBoss>().fill->FillAmount(), health / 100.0f);
        EXPECT_EQ(Pieces(), pieces);
        // The corrected damage is written back as well: 500 becomes 99 and -5 becomes 0.
        EXPECT_EQ(SavedDamage().Value(), 100 - health);
    }
    // The last case had hidden three pieces. Going from 65 to 58 takes one more, which falls in
    // view because it is lost during play.
    The<CBoss>().Health = 58;
    EXPECT_EQ(Pieces(), "---o######");
}

TEST_F(FightTest, NoFightFollowsADeathOnTheFinishLine) {
    // The only tooth dies in the step that touches the finish, or on its flight to the jaw.
    for (const auto& [obstacleZ, finishes] : {std::pair(2.25f, 0), {4.0f, 1}}) {
        SCOPED_TRACE(obstacleZ);
        Play({.road = {Obstacle({0, 0, obstacleZ})}, .finishZ = 2});
        RunFor(10);
        EXPECT_EQ(finishCount, finishes);
        EXPECT_THAT(results, ElementsAre(false));
        EXPECT_EQ(Camera().Parent()->Name(), "Rig");
    }
}

TEST_F(FightTest, AbandoningEndsTheFightAtAnyPointAndSavesTheCamera) {
    // The moments are spread over the fight: at 0.2 the teeth are still flying, and by 5.0 the jaw
    // has had time to reach the boss.
    for (const float seconds : {0.2f, 1.6f, 3.0f, 5.0f}) {
        SCOPED_TRACE(seconds);
        ReachFinish({.teeth = Block(10)});
        RunFor(seconds);
        Abandon();
        const Vec3 jaw = The<CJaw>().GetTransform().Position();
        const Vec3 camera = Camera().Position();
        // A copy is needed, since the subscription goes on adding to healths if the boss is still
        // bitten.
        const std::vector<int> healthsBefore = healths;
        RunFor(20);
        EXPECT_THAT(results, IsEmpty());
        EXPECT_EQ(healths, healthsBefore);
        EXPECT_EQ(Distance(The<CJaw>(), jaw), 0);
        EXPECT_EQ(Distance(Camera(), camera), 0);

        // The fight had taken the camera out of its rig, so the next level has to bring it back to
        // its start.
        Load({});
        EXPECT_EQ(Distance(Camera(), CameraStart), 0);
    }
}

TEST_F(FightTest, ARoundIsWonAtAnyFrameRate) {
    for (const float framesPerSecond : {10.0f, 15.0f, 30.0f, 144.0f}) {
        SCOPED_TRACE(framesPerSecond);
        // One tooth and ten recruits make eleven, but ten slots are filled, so the health runs 25,
        // 15, 6, -2 as in a fight with ten. At 10 frames a second the runner covers 0.5 a frame,
        // as much as a tooth is wide.
        Play({.road = {RecruitPoint({0, 0, 4}, Block(10))}, .finishZ = 12, .bossHealth = 25});
        EXPECT_TRUE(RunToEnd(1 / framesPerSecond));
        EXPECT_EQ(The<CBoss>().Health.Value(), -2);
    }
}

} // namespace
} // namespace Pennick::Glimtrail
