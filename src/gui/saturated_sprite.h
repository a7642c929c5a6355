#pragma once

#include <memory>

#include "engine/scene/behaviour.h"

namespace engine {
class Image;
class Material;
} // namespace engine

namespace Pennick::Utils::Desaturate {

/// Draws one image without colour from the first frame on, through a copy of its material.
class SaturatedSprite : public engine::Behaviour {
    ENGINE_TYPE(SaturatedSprite, engine::Behaviour)

public:
    static void Describe(engine::TypeBuilder<SaturatedSprite>& type);

private:
    void OnFirstFrame() override;
    void OnDestroyed() override;

    engine::Ref<engine::Image> _saturatedImage;
    std::shared_ptr<engine::Material> _copy;
};

} // namespace Pennick::Utils::Desaturate
