#pragma once

#include <memory>
#include <vector>

#include "engine/math/color.h"
#include "engine/scene/component.h"

namespace engine {
class Graphic;
class Material;
} // namespace engine

namespace Pennick::Utils::GuiEffect {

/// Remembers a graphic's base look and the effect of each owner, and shows the strongest; of equal
/// ones, the earliest. An owner has at most one effect here: while it has, another is ignored.
/// GuiEffect adds the state with the first effect, and it removes itself with the last. A copy of
/// its object has the same base look and effects, on the copied graphic, so that an owner can take
/// its effect off the copy too.
class GuiEffectState : public engine::Component {
    ENGINE_TYPE(GuiEffectState, engine::Component)

public:
    /// From the weakest to the strongest.
    enum class EffectType { Custom = 0, Gray = 1, Desaturate = 2 };

    struct MaterialSettings {
        std::shared_ptr<engine::Material> material;
        engine::Color color;
    };

    struct EffectData : MaterialSettings {
        EffectType type = EffectType::Custom;
        engine::Ref<const engine::Object> token;
    };

    /// Takes the graphic's present look as the base.
    void Init(engine::Graphic& graphic);
    bool Initialized() const { return !_graphic.IsEmpty(); }
    /// True from the removal of the last effect; the component lasts to the end of that frame.
    bool Destroyed() const { return _spent; }

    void GrayEffect(const engine::Object& owner, const engine::Color& grayColor);
    /// A plain Text keeps its material, and is darkened instead if `desaturateTextColor`.
    void Desaturate(const engine::Object& owner,
                    std::shared_ptr<engine::Material> desaturateMaterial, bool desaturateTextColor);
    void SetCustomMaterial(const engine::Object& owner, std::shared_ptr<engine::Material> material);
    /// Removes the owner's effect, if it has one.
    void Reset(const engine::Object& owner);

    /// Replaces the base colour; what shows now stays.
    void SetOriginalColor(const engine::Color& color) { _original.color = color; }

private:
    void CopyStateFrom(const engine::Component& original, const engine::CopyMap& copies) override;
    void Add(EffectData effect);
    const EffectData& Strongest() const;
    void Show(const MaterialSettings& look) const;

    engine::Ref<engine::Graphic> _graphic;
    MaterialSettings _original;
    /// In the order of their arrival.
    std::vector<EffectData> _effects;
    bool _spent = false;
};

} // namespace Pennick::Utils::GuiEffect
