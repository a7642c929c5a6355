/*
 * Turns a camera's settings into matrices and pixel positions, and keeps enabled cameras in the
 * render service's roster. OnEnabled takes a seat there, OnDisabled leaves it, and Main searches
 * it. Sizes come from the target texture if there is one, else from the screen; they set the
 * aspect of ProjectionMatrix, which WorldToScreen combines with ViewMatrix.
 */
#include "engine/render/camera.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>
#include <glm/ext/matrix_clip_space.hpp>
#include <glm/ext/matrix_transform.hpp>

#include "engine/assets/fields.h"
#include "engine/render/render_service.h"
#include "engine/render/texture.h"
#include "engine/services/screen.h"

namespace engine {

void Camera::Describe(TypeBuilder<Camera>& type) {
    type.Field("main", &Camera::isMain)
        .Field("projection", &Camera::projection)
        // An angle of view lies between nothing and a half turn. The projection is divided by the
        // orthographic size, and a perspective one needs its near plane in front of the eye.
        .Field("fieldOfView", &Camera::fieldOfView, Above(0).Below(180))
        .Field("minHorizontalFieldOfView", &Camera::minHorizontalFieldOfView, AtLeast(0).Below(180))
        .Field("orthographicSize", &Camera::orthographicSize, Above(0))
        .Field("nearPlane", &Camera::nearPlane, Above(0))
        .Field("farPlane", &Camera::farPlane)
        .Field("depth", &Camera::depth)
        .Field("clearMode", &Camera::clearMode)
        .Field("backgroundColor", &Camera::backgroundColor)
        .Field("cullingMask", &Camera::cullingMask)
        .Field("depthTextureMode", &Camera::depthTextureMode);
}

void Camera::Validate() {
    // Equal planes are refused too, since the projection divides by the distance between them.
    if (farPlane <= nearPlane) {
        throw FieldError("farPlane",
                         fmt::format("must lie beyond the near plane, at {}", nearPlane))
            .Against("nearPlane");
    }
}

Camera* Camera::Main() {
    Camera* main = nullptr;
    RenderService::Current().cameras.ForEach([&main](Camera& camera) {
        // ForEach goes on to the end, so the null check is what keeps the first match.
        if (main == nullptr && camera.isMain) {
            main = &camera;
        }
    });
    return main;
}

void Camera::OnEnabled() {
    RenderService::Current().cameras.Add(*this, _seat);
}

// Carries over what Describe does not list as a field. The depth textures are left out, so that
// two cameras never share them.
void Camera::CopyStateFrom(const Component& original, const CopyMap& /*copies*/) {
    const auto& camera = static_cast<const Camera&>(original);
    targetTexture = camera.targetTexture;
    SetReplacementShader(camera._replacementShader, camera._replacementTag);
}

void Camera::SetReplacementShader(std::shared_ptr<Shader> shader, std::string tag) {
    _replacementShader = std::move(shader);
    _replacementTag = std::move(tag);
}

int Camera::PixelWidth() const {
    return targetTexture ? targetTexture->Width() : Screen::Width();
}

int Camera::PixelHeight() const {
    return targetTexture ? targetTexture->Height() : Screen::Height();
}

Mat4 Camera::ViewMatrix() const {
    const Transform& transform = GetTransform();
    // The inverse of the object's placement: move the eye to the origin, then turn back. The
    // conjugate inverts a unit quaternion. Scale plays no part.
    return glm::translate(glm::mat4_cast(glm::conjugate(transform.Rotation())),
                          -transform.Position());
}

Mat4 Camera::ProjectionMatrix() const {
    const float aspect = static_cast<float>(PixelWidth()) / static_cast<float>(PixelHeight());
    if (projection == Projection::Orthographic) {
        // Size 5 at an aspect of 2 shows 20 units across and 10 up.
        const float halfWidth = orthographicSize * aspect;
        return glm::orthoLH_NO(-halfWidth, halfWidth, -orthographicSize, orthographicSize,
                               nearPlane, farPlane);
    }
    // The vertical angle that gives the minimum width. For 60 degrees at an aspect of 0.5 it is
    // about 98, which beats a fieldOfView of 60; a minimum of 0 gives 0, so fieldOfView wins.
    const float heightForWidth =
        2 * std::atan(std::tan(glm::radians(minHorizontalFieldOfView) / 2) / aspect);
    return glm::perspectiveLH_NO(std::max(glm::radians(fieldOfView), heightForWidth), aspect,
                                 nearPlane, farPlane);
}

Vec3 Camera::WorldToScreen(const Vec3& point) const {
    const Vec4 inView = ViewMatrix() * Vec4(point, 1);
    const Vec4 inClip = ProjectionMatrix() * inView;
    // Dividing by w gives -1 to 1 across the view, which becomes 0 to 1 and then pixels: 0 lands
    // on 960 of 1920.
    return {(Vec2(inClip) / inClip.w + 1.0f) * 0.5f * Vec2(PixelWidth(), PixelHeight()), inView.z};
}

} // namespace engine
