#pragma once

#include <functional>
#include <memory>

#include "engine/async/routine.h"
#include "engine/math/color.h"
#include "engine/math/vector.h"
#include "engine/scene/component.h"

namespace engine {
class Material;
} // namespace engine

namespace Pennick::Utils::GuiEffect {

/// Greys or desaturates an object and all below it on behalf of an owner, who can later take its
/// own effect off again; see GuiEffectState. The scene's one instance holds the default looks, and
/// an operation that needs them throws std::logic_error without it.
class GuiEffect : public engine::Component {
    ENGINE_TYPE(GuiEffect, engine::Component)

public:
    static void Describe(engine::TypeBuilder<GuiEffect>& type);

    /// Null when the scene has none. A second one destroys its object.
    static GuiEffect* Instance();

    static void GrayEffect(engine::SceneObject& object, const engine::Object& owner);
    /// Leaves out each object with a SkipDesaturate, and all below it.
    static void Desaturate(engine::SceneObject& object, const engine::Object& owner,
                           bool desaturateTextColor,
                           const std::shared_ptr<engine::Material>& customMaterial = nullptr);
    /// Leaves out plain Texts.
    static void SetCustomMaterial(engine::SceneObject& object, const engine::Object& owner,
                                  const std::shared_ptr<engine::Material>& material,
                                  bool recursive);
    /// Takes the owner's effect off. It does not look below a graphic that has no effect at all.
    static void Reset(engine::SceneObject& object, const engine::Object& owner);
    /// Desaturate if `enable`, otherwise Reset.
    static void DesaturateEnable(bool enable, engine::SceneObject& object,
                                 const engine::Object& owner, bool desaturateTextColor,
                                 const std::shared_ptr<engine::Material>& customMaterial = nullptr);

    /// Slides a panel to an anchored position, slowing down, in `animationTime` game seconds.
    /// `onFinish` may be empty.
    static engine::Routine AnimateSlide(engine::Ref<engine::RectTransform> panel,
                                        engine::Vec2 targetPosition, float animationTime,
                                        std::function<void()> onFinish = {});

    std::shared_ptr<engine::Material> desaturateMaterial;
    engine::Color grayColor{0.5f, 0.5f, 0.5f, 1};

private:
    void OnCreated() override;
};

} // namespace Pennick::Utils::GuiEffect
