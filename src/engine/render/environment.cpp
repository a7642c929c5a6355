#include "engine/render/environment.h"

#include "engine/assets/fields.h"
#include "engine/core/runtime.h"
#include "engine/render/material.h"
#include "engine/render/render_service.h"

namespace engine {

Environment& Environment::Current() {
    return RunScoped<Environment>();
}

void Environment::RefreshLighting() {
    const std::shared_ptr<Material>& sky = Current().skybox;
    RenderService::Current().skyLight =
        sky ? SkyLight{sky->GetColor("_Top"), sky->GetColor("_Bottom")} : SkyLight();
}

void SceneEnvironment::Describe(TypeBuilder<SceneEnvironment>& type) {
    type.Field("skybox", &Environment::skybox)
        // Below 0 the ambient light would darken, and the exponential fog would thin out with
        // distance. Linear fog may start behind the camera, below 0, and ends no sooner than it
        // starts.
        .Field("ambientIntensity", &Environment::ambientIntensity, AtLeast(0))
        .Field("shadowColor", &Environment::shadowColor)
        .Field("fog", &Environment::fog)
        .Field("fogColor", &Environment::fogColor)
        .Field("fogMode", &Environment::fogMode)
        .Field("fogDensity", &Environment::fogDensity, AtLeast(0))
        .Field("fogStart", &Environment::fogStart)
        .Field("fogEnd", &Environment::fogEnd);
}

void SceneEnvironment::Validate() {
    RequireInOrder("fogStart", fogStart, "fogEnd", fogEnd);
}

void SceneEnvironment::OnAttached() {
    Environment::Current() = *this;
    RefreshLighting();
}

} // namespace engine
