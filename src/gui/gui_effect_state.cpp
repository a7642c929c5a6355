/*
 * Keeps one graphic's base look and a list of effects, one to an owner, and shows the strongest.
 * Looks are built from the base when an effect is added, and a removal falls back to the next
 * strongest or to the base.
 */
#include "gui/gui_effect_state.h"

#include <algorithm>

#include "engine/ui/text.h"

namespace Pennick::Utils::GuiEffect {
namespace {

constexpr engine::Color DesaturatedTextTint{0.25f, 0.25f, 0.25f, 1};

} // namespace

void GuiEffectState::Init(engine::Graphic& graphic) {
    _graphic = graphic;
    _original = {graphic.GetMaterial(), graphic.GetColor()};
}

void GuiEffectState::GrayEffect(const engine::Object& owner, const engine::Color& grayColor) {
    Add({{_original.material, grayColor}, EffectType::Gray, owner});
}

void GuiEffectState::Desaturate(const engine::Object& owner,
                                std::shared_ptr<engine::Material> desaturateMaterial,
                                bool desaturateTextColor) {
    // A Text that is not to be tinted gets an effect that looks like the base. It still ranks as
    // Desaturate, and so covers a gray one.
    MaterialSettings look = _original;
    if (!engine::As<engine::Text>(_graphic.Get())) {
        look.material = std::move(desaturateMaterial);
    } else if (desaturateTextColor) {
        look.color = look.color * DesaturatedTextTint;
    }
    Add({look, EffectType::Desaturate, owner});
}

void GuiEffectState::SetCustomMaterial(const engine::Object& owner,
                                       std::shared_ptr<engine::Material> material) {
    Add({{std::move(material), _original.color}, EffectType::Custom, owner});
}

void GuiEffectState::Reset(const engine::Object& owner) {
    const auto effect = std::ranges::find(_effects, engine::Ref(&owner), &EffectData::token);
    if (effect == _effects.end()) {
        return;
    }
    _effects.erase(effect);
    if (!_effects.empty()) {
        Show(Strongest());
        return;
    }
    // The base look has to be back before the state counts as spent, because a new state added in
    // this frame takes the graphic's present look as its base.
    Show(_original);
    _spent = true;
    Destroy();
}

void GuiEffectState::CopyStateFrom(const engine::Component& original,
                                   const engine::CopyMap& copies) {
    const auto& from = static_cast<const GuiEffectState&>(original);
    if (from._graphic) {
        _graphic = engine::As<engine::Graphic>(copies.CopyOf(*from._graphic));
    }
    // Copied, not read from the graphic, which may be showing an effect that would then pass for
    // the base.
    _original = from._original;
    _effects = from._effects;
    for (EffectData& effect : _effects) {
        if (effect.token) {
            effect.token = &copies.Target(*effect.token);
        }
    }
    _spent = from._spent;
}

void GuiEffectState::Add(EffectData effect) {
    if (std::ranges::find(_effects, effect.token, &EffectData::token) != _effects.end()) {
        return;
    }
    // Strongest must not run on an empty list. The strict comparison lets the earlier of two equal
    // effects stay: after Gray, a second Gray or a Custom is stored but not shown, while a
    // Desaturate takes over.
    if (_effects.empty() || Strongest().type < effect.type) {
        Show(effect);
    }
    _effects.push_back(std::move(effect));
}

const GuiEffectState::EffectData& GuiEffectState::Strongest() const {
    // Of equal types max_element returns the first, which matches the rule in Add.
    return *std::ranges::max_element(_effects, {}, &EffectData::type);
}

void GuiEffectState::Show(const MaterialSettings& look) const {
    _graphic->SetColor(look.color);
    _graphic->SetMaterial(look.material);
}

} // namespace Pennick::Utils::GuiEffect
