#pragma once

#include <memory>

#include "engine/scene/behaviour.h"

namespace engine {
class Image;
class Material;
} // namespace engine

namespace Pennick::Utils::Desaturate {

/// Draws one image without colour from the first frame on, through a copy of its material. A copy
/// of its object whose image is copied too gives that image a copy of its own of the desaturated
/// material; one whose image is the original's desaturates it anew on its first frame.
class SaturatedSprite : public engine::Behaviour {
    ENGINE_TYPE(SaturatedSprite, engine::Behaviour)

public:
    static void Describe(engine::TypeBuilder<SaturatedSprite>& type);

private:
    void OnFirstFrame() override;
    void OnDestroyed() override;
    void CopyStateFrom(const engine::Component& original, const engine::CopyMap& copies) override;

    engine::Ref<engine::Image> _saturatedImage;
    std::shared_ptr<engine::Material> _copy;
};

} // namespace Pennick::Utils::Desaturate
