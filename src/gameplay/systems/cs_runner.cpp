/*
 * Turns joystick events into the runner's forward and sideways motion between the start of a round
 * and its end. StartRound subscribes the per-frame Move and the joystick's handlers, which only
 * set speed and steering values that Move then reads. EndRound drops those subscriptions, and
 * touching the finish does so before reporting the jaw.
 */
#include "gameplay/systems/cs_runner.h"

#include <cmath>

#include "app/managers/m_config.h"
#include "app/managers/m_game.h"
#include "app/managers/m_input.h"
#include "engine/math/scalar.h"
#include "engine/reactive/timers.h"
#include "gameplay/components/c_finish.h"
#include "gameplay/systems/contacts.h"

namespace Pennick::Glimtrail::Systems {

using namespace Components;

namespace {

/// A stick that is nearer than this to its middle does not steer.
constexpr float DeadZone = 0.15f;

} // namespace

void CSRunner::Describe(engine::TypeBuilder<CSRunner>& type) {
    type.Mark(Quellum::Core::RegisterAutomatically{});
}

engine::Task<> CSRunner::OnSystemEnable() {
    engine::Ref<Brindle::AppManagers::MConfig> config;
    if (!co_await Resolve(&_game, &config, &_input)) {
        co_return;
    }
    _core = config->Core();
    Keep(_game->OnGameplayStarted.Subscribe([this] { StartRound(); }));
    // This lasts beyond the round: the finish ends the round without Stop, so the speed and
    // IsRunning stay set until the joystick is let go.
    Keep(_input->OnJoystickEnd.Subscribe([this] { Stop(); }));
    Keep(_game->OnGameplayEnded.Subscribe([this] { EndRound(); }));
    Keep(_game->OnRoundAbandoned.Subscribe([this] {
        EndRound();
        Stop();
    }));
}

void CSRunner::OnComponentRegistered(CRunner& runner) {
    if (!IsIdle()) {
        HandleCollision(runner);
    }
}

void CSRunner::StartRound() {
    // Drops what a round that was never ended left behind, so that Move runs once per frame.
    EndRound();
    for (const auto& runner : AffectedComponents()) {
        runner->horizontalDelta = 0;
    }
    _runDisps = Keep(engine::EveryFrame().Subscribe([this] { Move(); }));
    _startInputDisps = Keep(_input->OnJoystickStart.Subscribe([this] { Go(); }));
    // The value that the property starts with is left over from an earlier touch.
    _inputDisps = Keep(_input->OnJoystickHold.Skip(1).Subscribe(
        [this](const engine::Vec3& stick) { Steer(stick); }));
}

void CSRunner::EndRound() {
    _runDisps.Dispose();
    _startInputDisps.Dispose();
    _inputDisps.Dispose();
}

void CSRunner::Go() {
    for (const auto& runner : AffectedComponents()) {
        runner->speed = _core->speed;
        runner->IsRunning = true;
    }
}

void CSRunner::Steer(const engine::Vec3& stick) {
    for (const auto& runner : AffectedComponents()) {
        // A stick at 0.1 gives 0, while 0.15 and -0.5 pass through unchanged.
        runner->horizontalDelta = std::abs(stick.x) < DeadZone ? 0 : stick.x;
    }
    // A finger already down when the round starts sends no new start event, so holding it must set
    // the runner going too.
    Go();
}

void CSRunner::Stop() {
    for (const auto& runner : AffectedComponents()) {
        runner->horizontalDelta = 0;
        runner->speed = 0;
        runner->IsRunning = false;
    }
}

void CSRunner::Move() {
    for (const auto& runner : AffectedComponents()) {
        engine::Transform& transform = runner->GetTransform();
        const engine::Vec3 position = transform.Position();
        const float stride = runner->speed * engine::Time::Delta();
        const float freeX = position.x + runner->horizontalDelta * stride;
        // With a road border of 5 and a runner border of 1 on the right, x stops at 4; a freeX of
        // 4.3 becomes 4 and sets hitsBorder.
        const float x = engine::Clamp(freeX, runner->leftRoadBorder - runner->leftRunnerBorder,
                                      runner->rightRoadBorder - runner->rightRunnerBorder);
        runner->hitsBorder = x != freeX;
        transform.SetPosition({x, position.y, position.z + stride});
    }
}

void CSRunner::HandleCollision(CRunner& runner) {
    const auto onContact = [this](const engine::Ref<engine::Collider>& other) {
        const auto* finish = OwnerOf<CFinish>(*other);
        if (finish != nullptr && _runDisps.IsActive()) {
            // Ending first makes further finish contacts fail the check above, and spares a round
            // that a listener starts at once.
            EndRound();
            _game->OnFinishLineReached.Execute(finish->jaw);
        }
    };
    Keep(runner.actionCollider->TriggerEnters().Subscribe(onContact), runner);
}

} // namespace Pennick::Glimtrail::Systems
