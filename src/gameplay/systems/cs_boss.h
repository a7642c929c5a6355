#pragma once

#include "gameplay/components/c_boss.h"
#include "gameplay/systems/gameplay_system.h"

namespace Pennick::Brindle::AppManagers {
class MData;
class MGame;
} // namespace Pennick::Brindle::AppManagers

namespace Pennick::Orvant::Systems {

/// Keeps the boss's pieces, its health display and the saved damage in step with its health, so
/// that a lost fight is taken up where it ended.
class CSBoss : public Glimtrail::Systems::GameplaySystem<Glimtrail::Components::CBoss> {
    ENGINE_TYPE(CSBoss, GameplaySystem)

public:
    static void Describe(engine::TypeBuilder<CSBoss>& type);

private:
    using CBoss = Glimtrail::Components::CBoss;

    engine::Task<> OnSystemEnable() override;
    void OnComponentRegistered(CBoss& boss) override;

    void FollowHealth(CBoss& boss, int health, int maxHealth);
    /// How many pieces are eaten at the boss's present health. Also sets the health bar.
    static int GetLastPiece(CBoss& boss, int maxHealth);

    engine::Ref<Brindle::AppManagers::MData> _data;
    engine::Ref<Brindle::AppManagers::MGame> _game;
};

} // namespace Pennick::Orvant::Systems
