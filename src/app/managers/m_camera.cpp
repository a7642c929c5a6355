/*
 * Keeps the main camera and lets callers reparent it or put it back where it began. Initialization
 * aborts the registration without a camera; otherwise it optionally fits the orthographic size,
 * then records the parent, position and rotation that the reset methods restore.
 */
#include "app/managers/m_camera.h"

#include "engine/assets/fields.h"
#include "engine/render/camera.h"
#include "engine/services/screen.h"

namespace Pennick::Brindle::AppManagers {
namespace {

constexpr engine::Vec2 ReferenceScreenPixels{1080, 1920};

} // namespace

void MCamera::Describe(engine::TypeBuilder<MCamera>& type) {
    type.Field("mainCamera", &MCamera::_mainCamera)
        .Field("applyReferenceOrthographicSize", &MCamera::_applyReferenceOrthographicSize);
}

engine::Task<> MCamera::ManagerInitialization() {
    if (!_mainCamera) {
        LogError("[CameraManager]: Main camera is not stated");
        AbortRegistration();
        co_return;
    }
    if (_applyReferenceOrthographicSize) {
        ApplyReferenceOrthographicSize();
    }
    _defaultParent = CamT().Parent();
    _defaultPosition = CamT().Position();
    _defaultRotation = CamT().Rotation();
}

engine::Camera& MCamera::MainCamera() const {
    return *_mainCamera;
}

engine::Transform& MCamera::CamT() const {
    return _mainCamera->GetTransform();
}

void MCamera::SetNewCamera(engine::Camera& cam) {
    // Read before the assignment, because afterwards the reference no longer leads to the old
    // camera.
    engine::Camera* previous = _mainCamera.Get();
    _mainCamera = cam;
    if (previous != nullptr && previous != &cam) {
        previous->Destroy();
    }
}

void MCamera::SetParent(engine::Transform* parent) {
    CamT().SetParent(parent);
}

void MCamera::ResetParent() {
    SetParent(_defaultParent.Get());
}

void MCamera::ResetPosition() {
    CamT().SetPosition(_defaultPosition);
}

void MCamera::ResetRotation() {
    CamT().SetRotation(_defaultRotation);
}

void MCamera::ApplyReferenceOrthographicSize() {
    const engine::Vec2 screen = engine::Screen::Size();
    float& size = _mainCamera->orthographicSize;
    // The visible width is the size times the aspect ratio, so keeping the width means scaling by
    // both ratios: a size of 5 on a 1080x2400 screen becomes 5 / 1920 * 1080 / 1080 * 2400 = 6.25.
    size = size / ReferenceScreenPixels.y * ReferenceScreenPixels.x / screen.x * screen.y;
}

} // namespace Pennick::Brindle::AppManagers
