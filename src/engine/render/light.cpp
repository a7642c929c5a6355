#include "engine/render/light.h"

#include "engine/assets/fields.h"
#include "engine/render/render_service.h"

namespace engine {

void Light::Describe(TypeBuilder<Light>& type) {
    type.Field("color", &Light::color)
        // Intensities: 0 is dark, and one below it means nothing; the shadow is a share of full.
        .Field("intensity", &Light::intensity, AtLeast(0))
        .Field("bounceIntensity", &Light::bounceIntensity, AtLeast(0))
        .Field("shadowMode", &Light::shadowMode)
        .Field("shadowStrength", &Light::shadowStrength, Between(0, 1));
}

void Light::OnEnabled() {
    RenderService::Current().lights.Add(*this, _seat);
}

} // namespace engine
