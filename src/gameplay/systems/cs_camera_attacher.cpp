/*
 * Moves the main camera along with a crowd until the finish line. Registration resets the camera,
 * adopts the level's own if there is one, measures the offset and then starts to follow. The
 * camera's x glides towards the crowd's centre, which CSCrowd supplies through centerOffset, while
 * y and z keep a fixed distance.
 */
#include "gameplay/systems/cs_camera_attacher.h"

#include "app/managers/m_camera.h"
#include "app/managers/m_config.h"
#include "app/managers/m_game.h"
#include "engine/math/scalar.h"
#include "engine/reactive/timers.h"
#include "engine/render/camera.h"

namespace Pennick::Glimtrail::Systems {

using namespace Components;

void CSCameraAttacher::Describe(engine::TypeBuilder<CSCameraAttacher>& type) {
    type.Mark(Quellum::Core::RegisterAutomatically{});
}

engine::Task<> CSCameraAttacher::OnSystemEnable() {
    engine::Ref<Brindle::AppManagers::MConfig> config;
    if (co_await Resolve(&_game, &_cam, &config)) {
        _core = config->Core();
    }
}

void CSCameraAttacher::OnComponentRegistered(CCameraAttacher& attacher) {
    if (IsIdle()) {
        return;
    }
    _cam->ResetPosition();
    _cam->ResetRotation();
    if (attacher.cam) {
        AdoptCamera(*attacher.cam);
    }
    // Has to come after AdoptCamera, or it would be measured to the camera that was just replaced.
    _offset = _cam->CamT().Position() - attacher.GetTransform().Position();

    // After the runner's move: a camera that is a frame behind shakes when frame times vary.
    CCrowd& crowd = *attacher.GetComponent<CCrowd>();
    const engine::Subscription follow = engine::AfterEveryFrame().Subscribe(
        [this, &crowd, &attacher] { FollowCrowdCenter(crowd, attacher); });
    Keep(follow, crowd, attacher);
    // The fight moves the camera itself, and a follower still running would overwrite those moves.
    Keep(_game->OnFinishLineReached.Subscribe([follow] { follow.Dispose(); }), crowd);

    const auto leaveLevel = [this] { _cam->ResetParent(); };
    Keep(_game->OnGameplayEnded.Subscribe(leaveLevel), attacher);
    Keep(_game->OnRoundAbandoned.Subscribe(leaveLevel), attacher);
}

void CSCameraAttacher::AdoptCamera(engine::Camera& camera) {
    // It is the only camera from now on, so it must outlive a level that is never played.
    _cam->SetNewCamera(camera);
    _cam->ResetParent();
    // The level's camera may be the one already held; without this comparison it would be
    // destroyed right after becoming the main one.
    if (_adopted && _adopted.Get() != &camera.GetSceneObject()) {
        _adopted->Destroy();
    }
    _adopted = camera.GetSceneObject();
}

void CSCameraAttacher::FollowCrowdCenter(const CCrowd& crowd, const CCameraAttacher& attacher) {
    engine::Transform& camera = _cam->CamT();
    const float targetX = engine::Clamp(crowd.GetTransform().Position().x + crowd.centerOffset,
                                        _core->leftBorder, _core->rightBorder);
    engine::Vec3 position = attacher.GetTransform().Position() + _offset;
    // Starts from the camera's present x, so a jump of the target is smoothed: with 2 units to go
    // and a share of 0.1, this frame covers 0.2.
    position.x =
        engine::Lerp(camera.Position().x, targetX, _core->camSpeed * engine::Time::Delta());
    camera.SetPosition(position);
}

} // namespace Pennick::Glimtrail::Systems
