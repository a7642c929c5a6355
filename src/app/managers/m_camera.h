#pragma once

#include "app/managers/app_manager.h"

namespace engine {
class Camera;
}

namespace Pennick::Brindle::AppManagers {

/// Holds the main camera, and the parent and world pose that it had at the start.
class MCamera : public Manager<MCamera> {
    ENGINE_TYPE(MCamera, Manager<MCamera>)

public:
    static void Describe(engine::TypeBuilder<MCamera>& type);

    engine::Camera& MainCamera() const;
    engine::Transform& CamT() const;

    /// Destroys the previous camera component, unless it is `cam`. The recorded start stays.
    void SetNewCamera(engine::Camera& cam);

    /// These two keep the camera's world pose.
    void SetParent(engine::Transform* parent);
    void ResetParent();

    void ResetPosition();
    void ResetRotation();
    /// Does nothing: the start is recorded once.
    void SetDefaults() {}

private:
    engine::Task<> ManagerInitialization() override;
    void ApplyReferenceOrthographicSize();

    engine::Ref<engine::Camera> _mainCamera;
    /// Whether an orthographic camera is made to show the width that it has on a 9:16 screen.
    bool _applyReferenceOrthographicSize = false;
    engine::Ref<engine::Transform> _defaultParent;
    engine::Vec3 _defaultPosition;
    engine::Quat _defaultRotation;
};

} // namespace Pennick::Brindle::AppManagers
