#pragma once

#include <memory>

#include "gameplay/components/c_crowd.h"
#include "gameplay/components/c_jaw.h"
#include "gameplay/components/c_recruit.h"
#include "gameplay/systems/gameplay_system.h"

namespace Pennick::Brindle::AppManagers {
class MCamera;
class MGame;
class MVibrations;
class MWorld;
} // namespace Pennick::Brindle::AppManagers

namespace Pennick::Brindle::Configs {
class CoreConfig;
}

namespace Pennick::Glimtrail::Systems {

/// Runs the crowd: its teeth lean, join and die, and at the finish they fill the jaw and fight the
/// boss. It is this system that decides the gameplay.
class CSCrowd : public GameplaySystem<Components::CCrowd> {
    ENGINE_TYPE(CSCrowd, GameplaySystem)

public:
    static void Describe(engine::TypeBuilder<CSCrowd>& type);

private:
    engine::Task<> OnSystemEnable() override;
    void OnComponentRegistered(Components::CCrowd& crowd) override;

    // The run, in cs_crowd.cpp.
    void Lean();
    void HandleRecruit(Components::CCrowd& crowd);
    void Join(Components::CCrowd& crowd, Components::CRecruit& recruit);
    void Die(Components::CRecruit& recruit);
    void BrokeTeeth(Components::CRecruit& recruit);
    /// Measures a crowd that has at least one member, for the road's edges, finish and camera.
    static void SetRunnerBorders(Components::CCrowd& crowd);

    // The fight, in cs_crowd_fight.cpp.
    void HandleFillJaw(Components::CJaw& jaw, Components::CCrowd& crowd);
    void Approach(Components::CJaw& jaw);
    void HandleBossAttack(Components::CJaw& jaw);
    void StartBiting(Components::CJaw& jaw, const engine::Vec3& eatOffset);
    void Bite(Components::CJaw& jaw, const engine::Vec3& eatOffset);
    void BreakJaw(Components::CJaw& jaw);
    void EndFight(Components::CJaw& jaw, bool victory);
    void Explode(Components::CJaw& jaw);
    void CreateExplosion(const engine::Vec3& position);
    /// Ends the tween with the fight, or else with the jaw or this system.
    void KeepInFight(const engine::Tween& tween, Components::CJaw& jaw);

    engine::Ref<Brindle::AppManagers::MGame> _game;
    std::shared_ptr<Brindle::Configs::CoreConfig> _core;
    engine::Ref<Brindle::AppManagers::MCamera> _cam;
    engine::Ref<Brindle::AppManagers::MWorld> _world;
    engine::Ref<Brindle::AppManagers::MVibrations> _vibro;
    /// Every timer and tween from the finish line on.
    engine::SubscriptionGroup _fightDisposables;
    /// From the abandoning of a round to the next level or round. Obstacles go on moving meanwhile.
    bool _isAbandoned = false;
};

} // namespace Pennick::Glimtrail::Systems
