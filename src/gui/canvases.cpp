/*
 * Sets up the GUI's two root canvases and blocks input on the static one while something on it
 * opens or closes. CanvasBase::OnCreated does the shared set-up, and both derived classes call it
 * from their own. They publish themselves in one shared Instances record, where the static canvas
 * keeps the first comer and the dynamic one the latest. After that, StaticCanvas works out each
 * frame whether its group takes input.
 */
#include "gui/canvases.h"

#include <algorithm>
#include <limits>
#include <utility>

#include "engine/animation/animator.h"
#include "engine/assets/fields.h"
#include "engine/core/runtime.h"
#include "engine/services/screen.h"
#include "utilities/pennick_log.h"
#include "utilities/scene_object_extensions.h"

namespace Pennick::Gui::Canvases {
namespace {

constexpr float ReferenceWidth = 1080;
constexpr engine::NameHash OpenState("Open");
constexpr engine::NameHash CloseState("Close");

struct Instances {
    engine::Ref<StaticCanvas> root;
    engine::Ref<DynamicCanvas> dynamic;
};

bool IsOpeningOrClosing(const engine::Ref<engine::Animator>& animator) {
    constexpr float Epsilon = std::numeric_limits<float>::epsilon();
    // An animator that lacks either state never blocks input, whatever else it plays.
    if (!animator || !animator->GetSceneObject().IsActiveInHierarchy() ||
        !animator->HasState(OpenState) || !animator->HasState(CloseState)) {
        return false;
    }
    const engine::AnimatorState state = animator->CurrentState();
    // Counts only while truly under way: a normalized time of 0.5 blocks input, while 0 and 1 do
    // not. Looping, stopped or backward states are left out, since they might never reach the end
    // and would block input for good.
    return !state.isLooping && state.speed >= Epsilon &&
           (state.name == OpenState || state.name == CloseState) &&
           state.normalizedTime > Epsilon && state.normalizedTime < 1 - Epsilon;
}

} // namespace

engine::RectTransform& CanvasBase::CanvasRectTransform() const {
    // Ref turns a missing rectangle into an exception here, so the reference returned is valid.
    return *engine::Ref(GetSceneObject().GetRectTransform());
}

engine::CanvasScaler& CanvasBase::Scaler() const {
    return *engine::Ref(GetComponent<engine::CanvasScaler>());
}

void CanvasBase::OnCreated() {
    CanvasObject = GetComponent<engine::Canvas>();
    if (GetComponent<engine::CanvasScaler>() == nullptr) {
        Utils::PennickLog::LogError("No canvas scaler found");
        return;
    }
    GetSceneObject().KeepAcrossScenes();
}

void CanvasBase::OnFirstFrame() {
    auto* scaler = GetComponent<engine::CanvasScaler>();
    if (scaler != nullptr && scaler->Mode() == engine::CanvasScaleMode::ConstantPixelSize) {
        // A screen 1440 pixels wide gets a factor of about 1.33, which makes the canvas 1080 units
        // wide.
        scaler->SetScaleFactor(engine::Screen::Size().x / ReferenceWidth);
    }
}

void StaticCanvas::Describe(engine::TypeBuilder<StaticCanvas>& type) {
    type.Field("fadeCanvasGroup", &StaticCanvas::_fadeCanvasGroup);
}

engine::Ref<StaticCanvas> StaticCanvas::Instance() {
    return engine::RunScoped<Instances>().root;
}

void StaticCanvas::OnCreated() {
    // Returns before the shared set-up, so a duplicate is neither published nor kept across
    // scenes.
    if (Instance()) {
        GetSceneObject().Destroy();
        return;
    }
    engine::RunScoped<Instances>().root = this;
    _canvasGroup = GetComponent<engine::CanvasGroup>();
    CanvasBase::OnCreated();
}

void StaticCanvas::OnFrame() {
    // Stores the new count while comparing the old one. Searching all descendants for animators is
    // thus limited to frames in which the count changed; in such a frame the group keeps its last
    // setting.
    if (std::exchange(_childCount, GetTransform().ChildCount()) != GetTransform().ChildCount()) {
        const auto animators = GetSceneObject().GetComponentsInChildren<engine::Animator>();
        _currentAnimators.assign(animators.begin(), animators.end());
    } else if (_canvasGroup) {
        // Either cause is enough to block, so lifting the explicit block has no effect until the
        // animations are done.
        _canvasGroup->SetInteractable(!_inputBlocked &&
                                      std::ranges::none_of(_currentAnimators, IsOpeningOrClosing));
    }
}

void DynamicCanvas::Describe(engine::TypeBuilder<DynamicCanvas>& type) {
    type.Field("persistentContainer", &DynamicCanvas::_persistentContainer)
        .Field("temporaryContainer", &DynamicCanvas::_temporaryContainer);
}

engine::Ref<DynamicCanvas> DynamicCanvas::Instance() {
    return engine::RunScoped<Instances>().dynamic;
}

void DynamicCanvas::SetCanvasesEnabled(bool enabled) {
    // The filter looks at each child's own active flag, so it also works while a parent is
    // inactive.
    SceneObjectExtensions::GetChildren<engine::Canvas>(
        GetTransform(),
        [](engine::Canvas& canvas) { return canvas.GetSceneObject().IsActiveSelf(); },
        [enabled](engine::Canvas& canvas) { canvas.SetEnabled(enabled); });
}

void DynamicCanvas::OnCreated() {
    CanvasBase::OnCreated();
    engine::RunScoped<Instances>().dynamic = this;
}

void DynamicCanvas::OnDestroyed() {
    engine::RunScoped<Instances>().dynamic = nullptr;
}

} // namespace Pennick::Gui::Canvases
