/*
 * Adds the asset and component types of the graphics code to the engine's type registry.
 */
#include "graphics/register_types.h"

#include "engine/core/type_registry.h"
#include "graphics/camera_textures.h"
#include "graphics/image_effects.h"
#include "graphics/m_shaders_warm_up_helper.h"
#include "graphics/quality_dependent.h"
#include "graphics/quality_manager.h"
#include "graphics/render_to_texture.h"
#include "graphics/screenshot.h"

namespace graphics {

void RegisterTypes(engine::TypeRegistry& types) {
    using namespace Pennick::GameGraphics;
    // The using directive lets the types of Pennick::GameGraphics stand unqualified beside global
    // ones such as QualityDependent.
    types.Add<QualityConfig, QualityManager, QualityStarter, QualityDependent,
              MShadersWarmUpHelper>();
    types.Add<ImageEffects, CameraDepthTextureMode, NormalsReplacementShader>();
    types.Add<RenderToTexture, Screenshot>();
}

} // namespace graphics
