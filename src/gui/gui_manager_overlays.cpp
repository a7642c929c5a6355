// The GUI manager's backdrop, back key, fades and toasts.

#include <utility>

#include "engine/scene/scene.h"
#include "gui/back_button_listener.h"
#include "gui/canvases.h"
#include "gui/gui_manager.h"
#include "gui/modal.h"
#include "gui/toasts/screen_message.h"
#include "utilities/scene_object_extensions.h"

namespace Pennick::Gui {

using Controllers::ScreenMessage;

// One backdrop serves all dialogs, so an existing one is kept. If the pool has no template for it,
// _modal stays null and UpdateModal does nothing.
void GuiManager::CreateModal() {
    if (!_modal) {
        _modal = _factory.value().CreateModalObject();
        if (_modal) {
            PlaceUnderRoot(*_modal);
        }
    }
}

void GuiManager::UpdateModal() {
    if (!_modal) {
        return;
    }
    // Moved to the end first, so that taking it from its old place later does not shift the
    // dialogs' indices. With dialogs at 1 and 2 and the backdrop at 3, `place` becomes 2; the
    // backdrop takes 2 and the top dialog moves to 3, directly above it.
    _modal->GetTransform().SetAsLastSibling();
    Controller* topDialog = nullptr;
    int place = 0;
    for (Controller* dialog : Dialogs()) {
        if (const int index = dialog->GetTransform().SiblingIndex(); index > place) {
            topDialog = dialog;
            place = index;
        }
    }
    _modal->GetTransform().SetSiblingIndex(place);
    InitModal(topDialog);

    const Controller* top = TopInOwnCanvas();
    const engine::Canvas* above = top != nullptr ? top->GetComponent<engine::Canvas>() : nullptr;
    // Sibling order does not decide between canvases that sort themselves, so the backdrop gets
    // its own canvas one step below: an order of 5 gives 4. The raycaster lets it go on catching
    // taps there.
    if (above != nullptr) {
        auto& canvas = SceneObjectExtensions::EnsureComponent<engine::Canvas>(*_modal);
        SceneObjectExtensions::EnsureComponent<engine::Raycaster>(*_modal);
        canvas.SetOverrideSorting(true);
        canvas.SetSortingOrder(above->SortingOrder() - 1);
    }
}

void GuiManager::InitModal(Controller* dialog) {
    // PlaceUnderRoot leaves the rotation as it was.
    _modal->GetTransform().SetLocalRotation({});
    engine::Ref(_modal->GetComponent<Modal>())->Init(*this, dialog);
}

void GuiManager::DespawnModal() {
    // Emptied before the return to the pool, so a repeated call does nothing and the next dialog
    // gets a new backdrop.
    if (const auto modal = std::exchange(_modal, nullptr)) {
        _factory.value().Return(*modal);
    }
}

void GuiManager::ListenToBackKey() {
    _backButtonListener = _root->GetSceneObject().GetComponentInChildren<BackButtonListener>();
    if (!_backButtonListener) {
        _backButtonListener = engine::Scene::Current()
                                  .CreateObject("BackButtonListener", &*_root)
                                  .AddComponent<BackButtonListener>();
    }
    // Added before the contract is published, so the manager's handler is in place ahead of those
    // who reach the event through it.
    OnBackButton().Add(this, &GuiManager::OnAndroidBackButtonPressed);
}

engine::Event<>& GuiManager::OnBackButton() {
    return _backButtonListener->OnBackButton;
}

void GuiManager::OnAndroidBackButtonPressed() {
    // Walks a list of its own from the top down, so a handler may close its element. The first to
    // return true uses up the press.
    const std::vector<Controller*> stack = GetAll<Controller>();
    for (auto controller = stack.rbegin(); controller != stack.rend(); ++controller) {
        if ((*controller)->OnAndroidBackButton()) {
            return;
        }
    }
    OnAndroidBackButtonPressedAndNobodyCares();
}

void GuiManager::DisableBackButtonProcessing(bool value, int priority) {
    // An equal priority still gets through: after (true, 2), the call (false, 1) is ignored and
    // (false, 2) takes effect.
    if (priority >= _priorityOfDisableBackButtonProcessing) {
        DisableBackButtonProcessing(value);
        _priorityOfDisableBackButtonProcessing = priority;
    }
}

// Applies regardless of the stored priority and leaves that unchanged.
void GuiManager::DisableBackButtonProcessing(bool disable) {
    _backButtonListener->DisableProcessing = disable;
}

void GuiManager::Dispose() {
    _lifetimeDisposables.Clear();
    // OnBackButton dereferences the listener, which is not there before the first frame.
    if (_backButtonListener) {
        OnBackButton().Remove(this, &GuiManager::OnAndroidBackButtonPressed);
    }
}

void GuiManager::Fade(const CGUI::Fade& request, bool cover) {
    const engine::Ref overlay(_staticCanvas->FadeCanvasGroup());
    if (!overlay) {
        engine::Log::Error("No fade canvas group attached");
        return;
    }
    if (cover) {
        overlay->GetTransform().SetAsLastSibling();
        // Set when covering starts and lifted when uncovering has finished, so input stays blocked
        // for the whole time in between.
        if (_contract->IsFadeEffectBlocking.Value()) {
            overlay->SetBlocksRaycasts(true);
        }
    }
    // Both directions animate the same overlay, so a running fade is stopped before the next one
    // starts.
    _fadeTweener.Kill();
    // The callback is copied into the handler, as `request` is just a reference and the fade ends
    // later. Blocking is lifted before it is called.
    _fadeTweener = engine::Tweens::Fade(*overlay, cover ? 1 : 0, request.seconds)
                       .SetClock(engine::Clock::Real)
                       .OnComplete([overlay, cover, callback = request.callback] {
                           if (!cover) {
                               overlay->SetBlocksRaycasts(false);
                           }
                           if (callback) {
                               callback();
                           }
                       });
}

void GuiManager::ShowAlert(const std::string& message) {
    // The first message shows the layer and later ones reuse it. Being persistent, it stays above
    // new screens. Without its template, the message is dropped.
    if (auto* layer = TryGetOrCreate<ScreenMessage>(DisplayMode::Persistent)) {
        layer->ShowAlert(message);
    }
}

void GuiManager::ShowWarning(const std::string& message, float delay) {
    if (auto* layer = TryGetOrCreate<ScreenMessage>(DisplayMode::Persistent)) {
        layer->ShowWarning(message, delay);
    }
}

void GuiManager::ShowMessage(const std::string& message) {
    if (auto* layer = TryGetOrCreate<ScreenMessage>(DisplayMode::Persistent)) {
        layer->ShowMessage(message);
    }
}

void GuiManager::ShowConnection(bool connecting, const std::string& message) {
    if (auto* layer = TryGetOrCreate<ScreenMessage>(DisplayMode::Persistent)) {
        layer->ShowConnection(connecting, message);
    }
}

} // namespace Pennick::Gui
