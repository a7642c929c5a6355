/*
 * Keeps the state that every stacked element shares: its display mode, its own canvas if it is a
 * dialog, whether it is hidden and whether pointers pass through it. Setup decides on the canvas,
 * and Hide later depends on that choice.
 */
#include "gui/gui_controller_base.h"

#include <utility>

#include "engine/assets/fields.h"
#include "engine/ui/canvas.h"

namespace Pennick::Gui {
namespace {

constexpr float OffScreenX = 5000;

} // namespace

void GuiControllerBase::Describe(engine::TypeBuilder<GuiControllerBase>& type) {
    type.Field("dontDestroyWhenClose", &GuiControllerBase::_dontDestroyWhenClose);
}

void GuiControllerBase::Setup(DisplayMode mode) {
    // Stored first, since InOwnCanvas reads it by default.
    _displayMode = mode;
    if (!InOwnCanvas()) {
        return;
    }
    _canvas = GetComponent<engine::Canvas>();
    if (!_canvas) {
        _canvas = GetSceneObject().AddComponent<engine::Canvas>();
        _canvas->SetExtraShaderChannels(AllExtraShaderChannels);
    }
}

void GuiControllerBase::Hide(bool hidden) {
    _isHidden = hidden;
    if (IsDestroyed()) {
        return;
    }
    if (_canvas) {
        _canvas->SetEnabled(!hidden);
    } else {
        // Showing puts the element at (0, 0), not where it was before, so an element without a
        // canvas has to rest there.
        engine::Ref(ThisRectTransform())->SetAnchoredPosition({hidden ? OffScreenX : 0, 0});
    }
    OnHide(hidden);
    HiddenStateChanged(hidden);
}

void GuiControllerBase::LetPointersThrough(bool through) {
    // Repeated calls change nothing. A second let-through would otherwise save the false set by
    // the first, and the show could not bring back the original setting.
    if (!HasCanvasGroup() || through == _blockedPointers.has_value()) {
        return;
    }
    engine::CanvasGroup& group = CanvasGroup();
    if (through) {
        _blockedPointers = group.BlocksRaycasts();
        group.SetBlocksRaycasts(false);
    } else {
        group.SetBlocksRaycasts(*std::exchange(_blockedPointers, std::nullopt));
    }
}

engine::Canvas* GuiControllerBase::OwnCanvas() const {
    return _canvas.Get();
}

} // namespace Pennick::Gui
