#pragma once

#include "engine/ui/canvas_group.h"
#include "utilities/base_scene_object.h"

namespace Pennick::UI {

/// A behaviour that shows, hides and fades its canvas group.
class UICanvasGroupBase : public BaseSceneObject {
    ENGINE_TYPE(UICanvasGroupBase, BaseSceneObject)

public:
    enum class TransitionType { MoveTowards = 0, Lerp = 1 };

    static void Describe(engine::TypeBuilder<UICanvasGroupBase>& type);

    /// Throws when the template names none.
    engine::CanvasGroup& CanvasGroup() const { return *_canvasGroup; }
    bool HasCanvasGroup() const { return static_cast<bool>(_canvasGroup); }
    bool Visible() const;
    bool InTransition() const { return Visible() && CanvasGroup().Alpha() < 1; }
    virtual void SetVisible(bool value, bool affectRaycasts, bool hideCompletely);

    /// Stops every routine of this behaviour and then, after `delay`, takes the alpha to `to`, in
    /// game time. `finished` may be empty.
    engine::RoutineHandle CrossFadeAlpha(float to, float speed, float delay,
                                         TransitionType transitionType, Action finished);
    engine::RoutineHandle CrossFadeAlpha(float to, float speed, float delay, Action finished) {
        return CrossFadeAlpha(to, speed, delay, TransitionType::MoveTowards, std::move(finished));
    }

private:
    engine::Routine CrossFade(float to, float speed, float delay, TransitionType type,
                              Action finished);

    /// The alpha that counts as hidden.
    float _hideAlpha = 0;
    engine::Ref<engine::CanvasGroup> _canvasGroup;
};

} // namespace Pennick::UI
