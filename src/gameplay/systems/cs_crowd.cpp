/*
 * Runs a crowd from its registration to the finish line. A tooth added to Recruits sets off Join,
 * which wires up its death; joins and survivable deaths end in SetRunnerBorders, which gives the
 * runner its width and places the finish detector and the camera's centre. Lean turns the teeth
 * frame by frame, and the runner's IsRunning switches their animation. The last death ends the
 * gameplay as lost, while reaching the finish hands over to HandleFillJaw.
 */
#include "gameplay/systems/cs_crowd.h"

#include "app/managers/m_camera.h"
#include "app/managers/m_config.h"
#include "app/managers/m_game.h"
#include "app/managers/m_vibrations.h"
#include "app/managers/m_world.h"
#include "engine/animation/animator.h"
#include "engine/math/random.h"
#include "engine/physics/collider.h"
#include "engine/reactive/timers.h"
#include "engine/render/renderer.h"
#include "gameplay/components/c_runner.h"

namespace Pennick::Glimtrail::Systems {

using namespace Components;
using Brindle::Configs::VibrationsTypes;

namespace {

constexpr engine::NameHash IsRunning = "IsRunning";
constexpr engine::NameHash Hit = "Hit";

/// The longest waits, in real seconds, that keep the teeth from running in step.
constexpr float LongestSwitchDelay = 0.15f;
constexpr float LongestJoinDelay = 0.2f;
constexpr float CenterGlideSeconds = 1;
/// A lean this near its target, about a hundredth of a degree, has arrived.
constexpr float LeanTolerance = 1e-4f;

void SwitchRunAnimations(const CCrowd& crowd, bool running) {
    for (const engine::Ref<CRecruit>& recruit : crowd.Recruits) {
        const float delay = engine::Random().Range(0.0f, LongestSwitchDelay);
        // A switch still waiting must not outlive a newer one. If true waits 0.14 s and false
        // comes 0.05 s later with a wait of 0.02 s, true would otherwise fire last and leave the
        // tooth running.
        recruit->moveTween.Kill();
        recruit->moveTween = engine::Tweens::DelayedCall(
            *recruit, delay, [recruit, running] { recruit->anim->SetBool(IsRunning, running); },
            engine::Clock::Real);
    }
}

/// 1 for right, -1 for left, 0 for straight ahead.
float LeanSideOf(const CRunner& runner) {
    // Held back by the road's edge, the teeth straighten up even while the steering still points
    // outwards.
    if (runner.hitsBorder) {
        return 0;
    }
    return runner.horizontalDelta > 0 ? 1 : (runner.horizontalDelta < 0 ? -1 : 0);
}

float LocalX(const CRecruit& recruit) {
    return recruit.GetTransform().LocalPosition().x;
}

float HalfWidth(const CRecruit& recruit) {
    return recruit.actionCollider->WorldBounds().extents.x;
}

} // namespace

void CSCrowd::Describe(engine::TypeBuilder<CSCrowd>& type) {
    type.Mark(Quellum::Core::RegisterAutomatically{});
}

engine::Task<> CSCrowd::OnSystemEnable() {
    engine::Ref<Brindle::AppManagers::MConfig> config;
    if (!co_await Resolve(&_game, &_cam, &_world, &config, &_vibro)) {
        co_return;
    }
    _core = config->Core();
    Keep(engine::EveryFrame().Subscribe([this] { Lean(); }));
    Keep(_game->OnGameplayStarted.Subscribe([this] { _isAbandoned = false; }));
    // The last tooth can still die just after the runner has touched the finish.
    Keep(_game->OnGameplayEnded.Subscribe([this] { _fightDisposables.Clear(); }));
    Keep(_game->OnRoundAbandoned.Subscribe([this] {
        _isAbandoned = true;
        _fightDisposables.Clear();
    }));
}

void CSCrowd::OnComponentRegistered(CCrowd& crowd) {
    if (IsIdle()) {
        return;
    }
    _isAbandoned = false;
    Keep(crowd.runner->IsRunning.Subscribe(
             [&crowd](bool running) { SwitchRunAnimations(crowd, running); }),
         crowd);
    // Has to come before the loop below, so that teeth placed in the container from the start go
    // through Join as well.
    HandleRecruit(crowd);
    const engine::SceneObject& container = crowd.recruitsContainer->GetSceneObject();
    for (CRecruit* recruit : container.GetComponentsInChildren<CRecruit>()) {
        crowd.Recruits.Add(recruit);
    }
    Keep(_game->OnFinishLineReached.Subscribe(
             [this, &crowd](const engine::Ref<CJaw>& jaw) { HandleFillJaw(*jaw, crowd); }),
         crowd);
}

void CSCrowd::Lean() {
    // The share of the remaining turn made in this frame: a rotateSpeed of 10 and a frame of 0.02
    // s give 0.2.
    const float share = _core->rotateSpeed * engine::Time::Delta();
    for (const auto& crowd : AffectedComponents()) {
        const engine::Quat target =
            engine::FromEuler({0, LeanSideOf(*crowd->runner) * _core->rotateAngle, 0});
        for (const engine::Ref<CRecruit>& recruit : crowd->Recruits) {
            engine::Transform& transform = recruit->GetTransform();
            const engine::Quat rotation = transform.Rotation();
            const bool hasArrived = glm::length(rotation - target) < LeanTolerance;
            transform.SetRotation(hasArrived ? target : engine::Slerp(rotation, target, share));
        }
    }
}

void CSCrowd::HandleRecruit(CCrowd& crowd) {
    Keep(crowd.Recruits.Additions().Subscribe(
             [this, &crowd](const engine::Ref<CRecruit>& recruit) { Join(crowd, *recruit); }),
         crowd);
}

// Needs the tooth to be in Recruits by now, because SetRunnerBorders reads the first entry. On
// RecruitDied, Where stands before First, so a contact in an abandoned round is dropped without
// using up the tooth's one death.
void CSCrowd::Join(CCrowd& crowd, CRecruit& recruit) {
    recruit.GetTransform().SetParent(crowd.recruitsContainer.Get());
    recruit.renderer->SetSharedMaterial(crowd.crowdMat);
    recruit.crowd = crowd;
    recruit.recruitCollider->GetSceneObject().SetActive(true);
    _vibro->PlayVibration(VibrationsTypes::Light);
    // IsRunning is read when the wait ends, not now, so a runner that stops in between leaves the
    // tooth standing.
    engine::Tweens::DelayedCall(
        recruit, engine::Random().Range(0.0f, LongestJoinDelay),
        [&recruit] { recruit.anim->SetBool(IsRunning, recruit.crowd->runner->IsRunning.Value()); },
        engine::Clock::Real);
    // One step can bring a tooth several deadly contacts, and it dies of the first.
    Keep(recruit.RecruitDied.Where([this](engine::Unit) { return !_isAbandoned; })
             .First()
             .Subscribe([this, &recruit] { Die(recruit); }),
         crowd, recruit);
    SetRunnerBorders(crowd);
}

void CSCrowd::Die(CRecruit& recruit) {
    BrokeTeeth(recruit);
    // BrokeTeeth has already taken the tooth off the list, so this sees just the survivors, and
    // SetRunnerBorders isn't called on an empty crowd.
    if (recruit.crowd->Recruits.IsEmpty()) {
        _game->OnGameplayEnded.Execute(false);
    } else {
        SetRunnerBorders(*recruit.crowd);
    }
}

void CSCrowd::BrokeTeeth(CRecruit& recruit) {
    recruit.renderer->SetSharedMaterial(_core->alphaMat);
    recruit.anim->SetTrigger(Hit);
    recruit.actionCollider->SetEnabled(false);
    recruit.recruitCollider->SetEnabled(false);
    recruit.healthyTeeth->SetActive(false);
    recruit.deathFX->SetActive(true);
    // The tooth's crowd reference stays set, as Die still reads it after this.
    recruit.crowd->Recruits.Remove(recruit);
    _vibro->PlayVibration(VibrationsTypes::RoundLose);
}

// The outermost teeth are found by their centres, and half their width is added outside. Teeth at
// x -1 and 2 with half widths of 0.5 give borders of -1.5 and 2.5 and a centre of 0.5.
void CSCrowd::SetRunnerBorders(CCrowd& crowd) {
    const CRecruit* left = crowd.Recruits[0].Get();
    const CRecruit* right = left;
    const CRecruit* front = left;
    for (const engine::Ref<CRecruit>& member : crowd.Recruits) {
        const CRecruit& recruit = *member;
        if (LocalX(recruit) < LocalX(*left)) {
            left = &recruit;
        }
        if (LocalX(recruit) >= LocalX(*right)) {
            right = &recruit;
        }
        if (recruit.GetTransform().Position().z >= front->GetTransform().Position().z) {
            front = &recruit;
        }
    }

    CRunner& runner = *crowd.runner;
    runner.leftRunnerBorder = LocalX(*left) - HalfWidth(*left);
    runner.rightRunnerBorder = LocalX(*right) + HalfWidth(*right);
    runner.actionCollider->GetTransform().SetPosition(front->GetTransform().Position());
    // Joins and deaths can follow within the glide's second, and two tweens writing centerOffset
    // would pull the camera to different centres.
    crowd.centerTween.Kill();
    crowd.centerTween = engine::Tweens::Value(
        crowd, &CCrowd::centerOffset, (LocalX(*left) + LocalX(*right)) * 0.5f, CenterGlideSeconds);
}

} // namespace Pennick::Glimtrail::Systems
