/*
 * Puts looks on a tree of graphics on behalf of an owner and takes them off again. The operations
 * walk the objects, find or add a GuiEffectState beside a graphic, and leave it to that state to
 * decide what shows. The default colour and material come from the one live instance, which
 * OnCreated registers. AnimateSlide stands apart from this and only moves a panel.
 */
#include "gui/gui_effect.h"

#include <stdexcept>

#include "engine/assets/fields.h"
#include "engine/async/waits.h"
#include "engine/core/runtime.h"
#include "engine/math/scalar.h"
#include "engine/render/material.h"
#include "engine/ui/text.h"
#include "gui/gui_effect_state.h"
#include "gui/skip_desaturate.h"

namespace Pennick::Utils::GuiEffect {
namespace {

struct LiveInstance {
    engine::Ref<GuiEffect> effect;
};

const GuiEffect& RequireInstance() {
    const GuiEffect* instance = GuiEffect::Instance();
    if (instance == nullptr) {
        throw std::logic_error("The scene has no GuiEffect");
    }
    return *instance;
}

// Passes over a spent state, which stays on the object until the end of the frame. An effect added
// in that same frame thus gets a fresh state from FindOrAddState. A state that has no graphic yet
// is initialized here, before anyone uses it.
GuiEffectState* FindState(engine::Graphic& graphic) {
    for (GuiEffectState* state : graphic.GetSceneObject().GetComponents<GuiEffectState>()) {
        if (!state->Destroyed()) {
            if (!state->Initialized()) {
                state->Init(graphic);
            }
            return state;
        }
    }
    return nullptr;
}

GuiEffectState& FindOrAddState(engine::Graphic& graphic) {
    if (GuiEffectState* state = FindState(graphic)) {
        return *state;
    }
    auto& state = graphic.GetSceneObject().AddComponent<GuiEffectState>();
    state.Init(graphic);
    return state;
}

} // namespace

void GuiEffect::Describe(engine::TypeBuilder<GuiEffect>& type) {
    type.RequiredField("desaturateMaterial", &GuiEffect::desaturateMaterial)
        .Field("grayColor", &GuiEffect::grayColor);
}

GuiEffect* GuiEffect::Instance() {
    return engine::RunScoped<LiveInstance>().effect.Get();
}

void GuiEffect::OnCreated() {
    // The first instance keeps its place; a later one takes its whole scene object with it, not
    // just the component.
    if (Instance() != nullptr) {
        GetSceneObject().Destroy();
    } else {
        engine::RunScoped<LiveInstance>().effect = this;
    }
}

void GuiEffect::GrayEffect(engine::SceneObject& object, const engine::Object& owner) {
    // Read before the walk, so a missing instance throws before any graphic has changed.
    const engine::Color gray = RequireInstance().grayColor;
    for (auto* graphic :
         object.GetComponentsInChildren<engine::Graphic>(engine::Include::Inactive)) {
        FindOrAddState(*graphic).GrayEffect(owner, gray);
    }
}

void GuiEffect::Desaturate(engine::SceneObject& object, const engine::Object& owner,
                           bool desaturateTextColor,
                           const std::shared_ptr<engine::Material>& customMaterial) {
    // Checked before the instance is needed, so a skipped object is no error in a scene without
    // one.
    if (object.GetComponent<Desaturate::SkipDesaturate>()) {
        return;
    }
    const auto material = customMaterial ? customMaterial : RequireInstance().desaturateMaterial;
    if (auto* graphic = object.GetComponent<engine::Graphic>()) {
        FindOrAddState(*graphic).Desaturate(owner, material, desaturateTextColor);
    }
    for (const engine::Transform* child : object.GetTransform().Children()) {
        // The material already chosen is handed down as the custom one, so the children use the
        // same one as the root.
        Desaturate(child->GetSceneObject(), owner, desaturateTextColor, material);
    }
}

void GuiEffect::SetCustomMaterial(engine::SceneObject& object, const engine::Object& owner,
                                  const std::shared_ptr<engine::Material>& material,
                                  bool recursive) {
    auto* graphic = object.GetComponent<engine::Graphic>();
    // A Text is left out itself, but with recursive set the walk still goes on to its children.
    if (graphic != nullptr && !object.GetComponent<engine::Text>()) {
        FindOrAddState(*graphic).SetCustomMaterial(owner, material);
    }
    if (recursive) {
        for (const engine::Transform* child : object.GetTransform().Children()) {
            SetCustomMaterial(child->GetSceneObject(), owner, material, true);
        }
    }
}

void GuiEffect::Reset(engine::SceneObject& object, const engine::Object& owner) {
    if (auto* graphic = object.GetComponent<engine::Graphic>()) {
        GuiEffectState* state = FindState(*graphic);
        // Ends the walk for this branch. An object without any graphic does not end it, and
        // neither does a state that holds only other owners' effects.
        if (state == nullptr) {
            return;
        }
        state->Reset(owner);
    }
    for (const engine::Transform* child : object.GetTransform().Children()) {
        Reset(child->GetSceneObject(), owner);
    }
}

void GuiEffect::DesaturateEnable(bool enable, engine::SceneObject& object,
                                 const engine::Object& owner, bool desaturateTextColor,
                                 const std::shared_ptr<engine::Material>& customMaterial) {
    if (enable) {
        Desaturate(object, owner, desaturateTextColor, customMaterial);
    } else {
        Reset(object, owner);
    }
}

// Each step starts from the panel's present position, not from the first one, which makes the
// slide slow down. From 0 to 100 in 1 second with frames of 0.25, the panel stands at 25, 62.5,
// about 90.6 and then 100. The panel and the callback are taken by value, as the routine outlives
// the call.
engine::Routine GuiEffect::AnimateSlide(engine::Ref<engine::RectTransform> panel,
                                        engine::Vec2 targetPosition, float animationTime,
                                        std::function<void()> onFinish) {
    float elapsed = 0;
    while (elapsed <= animationTime) {
        elapsed += engine::Time::Delta();
        // A time of zero still enters the loop once, and the test avoids dividing by it. A
        // negative time skips the loop and goes straight to the target.
        const float fraction = animationTime > 0 ? elapsed / animationTime : 1;
        panel->SetAnchoredPosition(
            engine::Lerp(panel->AnchoredPosition(), targetPosition, fraction));
        co_await engine::NextFrame();
    }
    // The last frame rarely falls exactly on animationTime, so the end position is set outright.
    panel->SetAnchoredPosition(targetPosition);
    if (onFinish) {
        onFinish();
    }
}

} // namespace Pennick::Utils::GuiEffect
