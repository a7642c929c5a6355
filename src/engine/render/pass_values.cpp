#include "engine/render/pass_values.h"

#include <algorithm>
#include <limits>

#include <glm/ext/matrix_clip_space.hpp>
#include <glm/ext/matrix_transform.hpp>

#include "engine/math/scalar.h"
#include "engine/render/camera.h"
#include "engine/render/environment.h"
#include "engine/render/quality_levels.h"

namespace engine {
namespace {

// Together these leave a white floor under a high sun of intensity 1 just white, and no side black.
constexpr float SunShare = 0.34f;
constexpr float AmbientAboveShare = 0.82f;
constexpr float AmbientBelowShare = 0.76f;
/// How much of the sky's colour the ambient light takes on.
constexpr float SkyTint = 0.22f;

/// How far towards the light a thing may stand and still shade the view, in world units.
constexpr float CasterReach = 20;
/// The shadow map's size in the world moves in steps of this, so that its edges do not crawl.
constexpr float ShadowSizeStep = 2;

Vec4 ToVector(const Color& color) {
    return {color.r, color.g, color.b, color.a};
}

/// Around the part of the camera's view that lies within `distance`, in the space of `toSpace`.
std::pair<Vec3, Vec3> NearViewCorners(const Camera& camera, float distance, const Mat4& toSpace) {
    const Mat4 projection = camera.ProjectionMatrix();
    const Mat4 fromView = toSpace * glm::inverse(camera.ViewMatrix());
    const Vec2 halfSize(1 / projection[0][0], 1 / projection[1][1]);
    Vec3 min(std::numeric_limits<float>::max());
    Vec3 max = -min;
    for (const float depth : {camera.nearPlane, distance}) {
        const Vec2 extent = halfSize * (camera.projection == Projection::Perspective ? depth : 1);
        for (const Vec2& corner : {Vec2(-1, -1), {-1, 1}, {1, -1}, {1, 1}}) {
            const Vec3 point = fromView * Vec4(corner * extent, depth, 1);
            min = glm::min(min, point);
            max = glm::max(max, point);
        }
    }
    return {min, max};
}

} // namespace

PassValues LightScene(const Camera& camera, const Light* light, const SkyLight& sky) {
    const Environment& environment = Environment::Current();
    const float ambient = environment.ambientIntensity * (light ? light->bounceIntensity : 1);
    const auto tinted = [ambient](const Color& color, float share) {
        return ToVector(Lerp(Color::White(), color, SkyTint) * (share * ambient));
    };
    return {
        .viewProjection = camera.ProjectionMatrix() * camera.ViewMatrix(),
        .cameraPosition = Vec4(camera.GetTransform().Position(), 1),
        .lightDirection = Vec4(light ? -light->GetTransform().Forward() : WorldUp, 0),
        .lightColor = light ? ToVector(light->color * (light->intensity * SunShare)) : Vec4(),
        .ambientAbove = tinted(sky.above, AmbientAboveShare),
        .ambientBelow = tinted(sky.below, AmbientBelowShare),
        .fogColor = ToVector(environment.fogColor),
        .fog = {environment.FogModeNumber(), environment.fogDensity, environment.fogStart,
                environment.fogEnd},
    };
}

Mat4 FitShadowMap(PassValues& values, const Camera& camera, const Light& light,
                  const QualityLevel& quality) {
    const float distance = std::min(quality.shadowDistance, camera.farPlane);
    const auto resolution = static_cast<float>(quality.shadowResolution);
    const Mat4 toLight = glm::mat4_cast(glm::conjugate(light.GetTransform().Rotation()));
    const auto [min, max] = NearViewCorners(camera, distance, toLight);

    // The map moves by whole texels.
    const Vec2 size = (glm::floor(Vec2(max - min) / ShadowSizeStep) + 1.0f) * ShadowSizeStep;
    const Vec2 texel = size / resolution;
    const Vec2 corner = glm::floor(Vec2(min) / texel) * texel;
    const Mat4 viewProjection = glm::orthoLH_NO(corner.x, corner.x + size.x, corner.y,
                                                corner.y + size.y, min.z - CasterReach, max.z) *
                                toLight;

    const Mat4 clipToMap = glm::scale(glm::translate(Mat4(1), Vec3(0.5f)), Vec3(0.5f));
    values.shadowMatrix = clipToMap * viewProjection;
    values.shadowTint =
        ToVector(Lerp(Color::White(), Environment::Current().shadowColor, light.shadowStrength));
    values.shadow = {distance, 1 / resolution, std::max(texel.x, texel.y),
                     static_cast<float>(std::min(light.shadowMode, quality.shadows))};
    return viewProjection;
}

} // namespace engine
