#pragma once

#include <memory>

#include "gameplay/components/c_camera_attacher.h"
#include "gameplay/components/c_crowd.h"
#include "gameplay/systems/gameplay_system.h"

namespace Pennick::Brindle::AppManagers {
class MCamera;
class MGame;
} // namespace Pennick::Brindle::AppManagers

namespace Pennick::Brindle::Configs {
class CoreConfig;
}

namespace Pennick::Glimtrail::Systems {

/// Has the camera follow the crowd up to the finish line, and takes it out of the level again
/// when the gameplay is over.
class CSCameraAttacher : public GameplaySystem<Components::CCameraAttacher> {
    ENGINE_TYPE(CSCameraAttacher, GameplaySystem)

public:
    static void Describe(engine::TypeBuilder<CSCameraAttacher>& type);

private:
    engine::Task<> OnSystemEnable() override;
    void OnComponentRegistered(Components::CCameraAttacher& attacher) override;

    /// Makes a level's own camera the main one, and takes its object out of the level.
    void AdoptCamera(engine::Camera& camera);
    void FollowCrowdCenter(const Components::CCrowd& crowd,
                           const Components::CCameraAttacher& attacher);

    engine::Ref<Brindle::AppManagers::MGame> _game;
    engine::Ref<Brindle::AppManagers::MCamera> _cam;
    std::shared_ptr<Brindle::Configs::CoreConfig> _core;
    /// From the attacher to the camera, in the world. Only y and z are kept to.
    engine::Vec3 _offset;
    /// The object of the camera that was adopted last. It goes when the next one comes.
    engine::Ref<engine::SceneObject> _adopted;
};

} // namespace Pennick::Glimtrail::Systems
