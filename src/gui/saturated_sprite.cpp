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
    if (_copy) {
        return;
    }
    const auto& own = _saturatedImage->GetMaterial();
    _copy = (own ? own : engine::LoadAsset<engine::Material>(PlainMaterialPath))->Copy();
    _copy->SetFloat("_Desaturate", 1);
    _saturatedImage->SetMaterial(_copy);
}

void SaturatedSprite::CopyStateFrom(const engine::Component& original,
                                    const engine::CopyMap& /*copies*/) {
    const auto& from = static_cast<const SaturatedSprite&>(original);
    // The original destroys its material with itself, so a copied image must not keep it.
    if (from._copy && _saturatedImage && _saturatedImage != from._saturatedImage &&
        _saturatedImage->GetMaterial() == from._copy) {
        _copy = from._copy->Copy("");
        _saturatedImage->SetMaterial(_copy);
    }
}

void SaturatedSprite::OnDestroyed() {
    if (_copy) {
        _copy->Destroy();
    }
}

} // namespace Pennick::Utils::Desaturate
