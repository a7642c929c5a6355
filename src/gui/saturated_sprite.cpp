#include "gui/saturated_sprite.h"

#include "engine/assets/asset_library.h"
#include "engine/assets/fields.h"
#include "engine/render/material.h"
#include "engine/ui/image.h"

namespace Pennick::Utils::Desaturate {
namespace {

/// What a graphic without a material of its own is drawn with.
constexpr std::string_view PlainMaterialPath = "Materials/Interface";

} // namespace

void SaturatedSprite::Describe(engine::TypeBuilder<SaturatedSprite>& type) {
    type.RequiredField("saturatedImage", &SaturatedSprite::_saturatedImage);
}

void SaturatedSprite::OnFirstFrame() {
    const auto& own = _saturatedImage->GetMaterial();
    _copy = (own ? own : engine::LoadAsset<engine::Material>(PlainMaterialPath))->Copy();
    _copy->SetFloat("_Desaturate", 1);
    _saturatedImage->SetMaterial(_copy);
}

void SaturatedSprite::OnDestroyed() {
    if (_copy) {
        _copy->Destroy();
    }
}

} // namespace Pennick::Utils::Desaturate
