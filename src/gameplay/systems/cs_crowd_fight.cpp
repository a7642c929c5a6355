/*
 * Plays the fight as a chain in which a finished step starts the next: teeth fly into the jaw, a
 * timer starts Approach, and finished moves lead to HandleBossAttack and StartBiting, whose
 * interval repeats Bite. Bite trades jaw teeth for boss health until EndFight announces a win or a
 * loss. healthyList holds the filled slots and is both the jaw's strength and its remaining life.
 * The timers and tweens sit in _fightDisposables, so clearing it stops the chain wherever it is.
 */
#include "app/configs/core_config.h"
#include "app/managers/m_camera.h"
#include "app/managers/m_game.h"
#include "app/managers/m_world.h"
#include "engine/animation/animator.h"
#include "engine/math/random.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigid_body.h"
#include "engine/reactive/timers.h"
#include "engine/scene/template.h"
#include "framework/extensions/list_extension.h"
#include "gameplay/components/c_boss.h"
#include "gameplay/components/debris.h"
#include "gameplay/systems/cs_crowd.h"

namespace Pennick::Glimtrail::Systems {

using namespace Components;
using Brindle::DataContainers::LevelData;
using Tarnwick::Common::Extensions::IListExtension::GetRandomAndRemove;
namespace Tweens = engine::Tweens;

namespace {

constexpr engine::NameHash Eat = "Eat";
constexpr engine::NameHash Win = "Win";

constexpr float ToothFlightSeconds = 0.4f;
constexpr float PauseAfterTeethSeconds = 0.5f;
/// Of the jaw's and the camera's way to their places for the fight.
constexpr float TravelSeconds = 1;
constexpr float FirstApproachSeconds = 1;
/// How many times its own reach the jaw keeps from every piece after the first.
constexpr float LaterEatOffsetFactor = 1.2f;
constexpr engine::Vec3 BiteEffectOffset{0, 1, 0};
constexpr float ExplosionUpwardsModifier = 3;

// Without a slot, as when 12 teeth meet 10 slots, the tooth just vanishes and adds nothing to the
// bite. The healthy or broken look is chance and makes no difference to the slot's strength.
void Arrive(CJaw& jaw, std::optional<int> slot, CRecruit& tooth) {
    if (slot) {
        const bool looksHealthy = engine::Random().Range(0, 2) == 1;
        (looksHealthy ? jaw.healthyTeethes : jaw.brokenTeeth)[*slot]->SetActive(true);
        jaw.healthyList.push_back(*slot);
    }
    tooth.GetSceneObject().SetActive(false);
}

engine::Vec3 EatingPoint(const CBoss& boss, const engine::Vec3& offset) {
    const engine::Vec3 point = boss.CurrentPiece().Position() + offset;
    return {point.x, 0, point.z};
}

void DropFromJaw(engine::SceneObject& part, const LevelData& level) {
    part.GetTransform().SetParent(&level.GetTransform());
    Debris::Release(part);
}

} // namespace

void CSCrowd::HandleFillJaw(CJaw& jaw, CCrowd& crowd) {
    // A slot indexes healthyTeethes and brokenTeeth alike, so the second list needs an entry for
    // it too.
    for (int slot = 0; slot < std::ssize(jaw.healthyTeethes); ++slot) {
        jaw.freeList.push_back(slot);
    }
    std::vector<engine::Ref<CRecruit>> waiting = crowd.Recruits.Items();
    float delay = 0;
    while (!waiting.empty()) {
        const std::optional<int> slot =
            jaw.freeList.empty() ? std::nullopt : std::optional(GetRandomAndRemove(jaw.freeList));
        CRecruit& tooth = *GetRandomAndRemove(waiting);
        KeepInFight(
            Tweens::Move(tooth.GetTransform(), jaw.targetPoint->Position(), ToothFlightSeconds)
                .SetDelay(delay)
                .OnComplete([&jaw, slot, &tooth] { Arrive(jaw, slot, tooth); }),
            jaw);
        // Spreads the starts over flyTime: 10 teeth and 2 s give starts at 0, 0.2 and so on to
        // 1.8, and the last tooth lands at 2.2.
        delay += _core->flyTime / static_cast<float>(crowd.Recruits.Count());
    }
    // Fires at 2.5 in that example. The pause must not be shorter than a tooth's flight, or the
    // jaw could leave while teeth still head for its old place.
    Keep(engine::Timer(_core->flyTime + PauseAfterTeethSeconds).Subscribe([this, &jaw] {
        Approach(jaw);
    }),
         crowd, jaw)
        .AddTo(_fightDisposables);
}

void CSCrowd::Approach(CJaw& jaw) {
    const LevelData& level = *_world->CurrentLevel.Value();
    engine::Transform& jawT = jaw.GetTransform();
    KeepInFight(Tweens::Rotate(jawT, level.jawAttackPoint->Rotation(), TravelSeconds), jaw);
    KeepInFight(Tweens::Move(jawT, level.jawAttackPoint->Position(), TravelSeconds)
                    .OnComplete([this, &jaw] { HandleBossAttack(jaw); }),
                jaw);

    _cam->SetParent(&level.GetTransform());
    KeepInFight(Tweens::Move(_cam->CamT(), level.camFinalView->Position(), TravelSeconds), jaw);
    KeepInFight(Tweens::Rotate(_cam->CamT(), level.camFinalView->Rotation(), TravelSeconds), jaw);
}

void CSCrowd::HandleBossAttack(CJaw& jaw) {
    const CBoss& boss = *_world->CurrentLevel.Value()->boss;
    const engine::Vec3 eatOffset = jaw.GetTransform().Position() - jaw.explosionPoint->Position();
    const engine::Vec3 eatingPoint = EatingPoint(boss, eatOffset * _core->eatOffset);
    KeepInFight(Tweens::Move(jaw.GetTransform(), eatingPoint, FirstApproachSeconds)
                    .OnComplete([this, &jaw, eatOffset] { StartBiting(jaw, eatOffset); }),
                jaw);
}

void CSCrowd::StartBiting(CJaw& jaw, const engine::Vec3& eatOffset) {
    jaw.anim->SetTrigger(Eat);
    // Copies eatOffset, because the interval outlives the argument it refers to.
    const auto bite = [this, &jaw, eatOffset] { Bite(jaw, eatOffset); };
    Keep(engine::Interval(_core->attackInterval).Subscribe(bite), jaw).AddTo(_fightDisposables);
}

void CSCrowd::Bite(CJaw& jaw, const engine::Vec3& eatOffset) {
    const LevelData& level = *_world->CurrentLevel.Value();
    CBoss& boss = *level.boss;
    // CSBoss listens to this change: it drops the eaten pieces and moves currentPiece on, which
    // has to happen before the next eating point is worked out.
    boss.Health = boss.Health.Value() - static_cast<int>(jaw.healthyList.size());
    _core->anotherFX->Instantiate(jaw.explosionPoint->Position() + BiteEffectOffset, {},
                                  &level.GetTransform());
    // Tested before the boss strikes back, so a jaw that finishes the boss with its last tooth
    // wins.
    if (boss.Health.Value() < 1) {
        jaw.anim->SetTrigger(Win);
        EndFight(jaw, true);
        return;
    }

    for (int lost = 0; lost < boss.damage; ++lost) {
        // With damage 4 and 3 teeth left, three fall and the fourth pass breaks the jaw. With
        // damage 3 it stays whole until the next bite.
        if (jaw.healthyList.empty()) {
            BreakJaw(jaw);
            return;
        }
        const int slot = GetRandomAndRemove(jaw.healthyList);
        // Arrive kept no record of which look it showed, so both objects of the slot are dropped.
        DropFromJaw(*jaw.healthyTeethes[slot], level);
        DropFromJaw(*jaw.brokenTeeth[slot], level);
    }
    // Comes after the drops, since the blast moves bodies that Release has made non-kinematic.
    Explode(jaw);
    // Stops short of the piece: for a jaw at z 10 with its explosion point at 12 and a piece at
    // 20, the jaw goes to 17.6.
    const engine::Vec3 eatingPoint = EatingPoint(boss, eatOffset * LaterEatOffsetFactor);
    KeepInFight(Tweens::Move(jaw.GetTransform(), eatingPoint, _core->attackInterval), jaw);
}

void CSCrowd::BreakJaw(CJaw& jaw) {
    const LevelData& level = *_world->CurrentLevel.Value();
    jaw.anim->SetEnabled(false);
    DropFromJaw(*jaw.bottomPart, level);
    DropFromJaw(*jaw.upperPart, level);
    EndFight(jaw, false);
}

void CSCrowd::EndFight(CJaw& jaw, bool victory) {
    Explode(jaw);
    // Ends the biting interval too, from which this call comes, so no bite follows.
    _fightDisposables.Clear();
    _game->OnGameplayEnded.Execute(victory);
}

void CSCrowd::Explode(CJaw& jaw) {
    CreateExplosion(jaw.explosionPoint->Position());
    engine::SceneObject& effect = *_world->CurrentLevel.Value()->boss->explosionFX;
    // Off and on again restarts an effect that is still active from the last bite.
    effect.SetActive(false);
    effect.SetActive(true);
}

void CSCrowd::CreateExplosion(const engine::Vec3& position) {
    const float radius = _core->explosionRadius;
    for (const engine::Collider* collider : engine::Physics::OverlapSphere(position, radius)) {
        auto* body = collider->GetComponent<engine::RigidBody>();
        if (body != nullptr && !body->IsKinematic()) {
            body->AddExplosionForce(_core->explosionPower, position, radius,
                                    ExplosionUpwardsModifier);
        }
    }
}

void CSCrowd::KeepInFight(const engine::Tween& tween, CJaw& jaw) {
    Keep(engine::Subscription::OnDispose([tween] { tween.Kill(); }), jaw).AddTo(_fightDisposables);
}

} // namespace Pennick::Glimtrail::Systems
