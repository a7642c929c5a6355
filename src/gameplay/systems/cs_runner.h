#pragma once

#include <memory>

#include "gameplay/components/c_runner.h"
#include "gameplay/systems/gameplay_system.h"

namespace Pennick::Brindle::AppManagers {
class MGame;
class MInput;
} // namespace Pennick::Brindle::AppManagers

namespace Pennick::Brindle::Configs {
class CoreConfig;
}

namespace Pennick::Glimtrail::Systems {

/// Moves the runner while a finger is down, steers it inside the road, and announces the finish.
class CSRunner : public GameplaySystem<Components::CRunner> {
    ENGINE_TYPE(CSRunner, GameplaySystem)

public:
    static void Describe(engine::TypeBuilder<CSRunner>& type);

private:
    engine::Task<> OnSystemEnable() override;
    void OnComponentRegistered(Components::CRunner& runner) override;

    void StartRound();
    void EndRound();
    void Go();
    void Steer(const engine::Vec3& stick);
    void Stop();
    void Move();
    void HandleCollision(Components::CRunner& runner);

    engine::Ref<Brindle::AppManagers::MGame> _game;
    engine::Ref<Brindle::AppManagers::MInput> _input;
    std::shared_ptr<Brindle::Configs::CoreConfig> _core;
    /// The movement, the joystick's hold and its start. Active exactly while a round is running.
    engine::Subscription _runDisps;
    engine::Subscription _inputDisps;
    engine::Subscription _startInputDisps;
};

} // namespace Pennick::Glimtrail::Systems
