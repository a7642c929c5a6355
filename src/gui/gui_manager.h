#pragma once

#include <memory>
#include <optional>

#include "engine/tween/tween.h"
#include "gui/cgui.h"
#include "gui/gui_factory.h"

namespace Pennick::Gui {

namespace Canvases {
class DynamicCanvas;
class StaticCanvas;
} // namespace Canvases

class BackButtonListener;

/// Owns every open element, the backdrop and the fade. It publishes itself through CGUI on its
/// first frame, and can be used from then on.
class GuiManager : public engine::Behaviour, public IGuiManager {
    ENGINE_TYPE(GuiManager, engine::Behaviour)

public:
    /// One entry of the stack.
    struct DisplayVO {
        engine::Ref<GuiControllerBase> Controller;
        Gui::DisplayMode DisplayMode;
    };

    static void Describe(engine::TypeBuilder<GuiManager>& type);

    using IGuiManager::Close;
    using IGuiManager::Show;
    using IGuiManager::TryGet;

    engine::Event<>& OnBackButton() override;
    engine::Event<Controller*>& TopChanged() override { return _topChanged; }
    engine::Event<Controller&, bool>& OnGuiStackChanged() override { return _onGuiStackChanged; }

    void OnAndroidBackButtonPressed() override;
    void DisableBackButtonProcessing(bool value, int priority) override;
    void DisableBackButtonProcessing(bool disable) override;

    const std::vector<std::string>& OpenedGui() const override { return _openedGui; }
    Controller* TryGet(const engine::TypeInfo& type) const override;
    Controller* Show(const engine::TypeInfo& type, DisplayMode mode) override;
    Controller* GetStackLast() const override;
    Controller* GetStackLast(DisplayMode mode) const override;
    std::vector<Controller*> GetStack(DisplayMode mode) const override;
    bool HasOpenWindows() const override { return TopInOwnCanvas() != nullptr; }
    bool ModalWindowOpened() const override { return !Dialogs().empty(); }
    int GetCurrentMaxSortingOrder() const override;

    void ShowAlert(const std::string& message) override;
    void ShowWarning(const std::string& message, float delay) override;
    void ShowMessage(const std::string& message) override;
    void ShowConnection(bool connecting, const std::string& message) override;

    void Close(Controller& controller, bool animate) override;
    void CloseAllDialogs() override;
    void CloseAll() override;
    void CloseAll(const Predicate& predicate) override;
    void CloseAllExcept(const TypeList& types) override;
    void ImmediatelyCloseAllExcept(const TypeList& types) override;

    /// Stops listening to the fade commands and to the back key.
    virtual void Dispose();

    /// For subclasses; this class neither raises the one nor reads the other.
    engine::Event<bool> PresentationModeChanged;
    bool IsPresentation = false;

protected:
    virtual void SetEnvironment(Controller& controller);
    virtual Controller* UiShow(const engine::TypeInfo& type, DisplayMode mode) {
        return Show(type, mode);
    }
    /// Puts the backdrop directly under the top dialog.
    virtual void UpdateModal();
    virtual void InitModal(Controller* dialog);
    virtual void OnAndroidBackButtonPressedAndNobodyCares() {}

    std::vector<Controller*> Select(const Predicate& predicate) const override;
    void WhenStacked(Predicate predicate, Callback<Controller> callback, bool wait) override;
    Controller* Open(const engine::TypeInfo& type, DisplayMode mode,
                     const Callback<Controller>& init) override;

    void OnFirstFrame() override;
    void OnDisabled() override { _lifetimeDisposables.Clear(); }

private:
    std::vector<Controller*> WithMode(const std::function<bool(DisplayMode)>& accepts) const;
    std::vector<Controller*> Dialogs() const { return WithMode(IsDialog); }
    Controller* TopInOwnCanvas() const;
    engine::Routine WaitUntilStacked(Predicate predicate, Callback<Controller> callback);

    void PlaceUnderRoot(engine::SceneObject& object) const;
    void InitController(Controller& controller, DisplayMode mode);
    /// Gives the entry's mode; nothing when the controller is not stacked.
    std::optional<DisplayMode> Unstack(const Controller& controller);
    void AnimateAndDespawn(Controller& controller, std::function<void()> afterwards = {});
    void Despawn(Controller& controller);
    void AfterClose(Controller& controller, DisplayMode mode);
    /// Drops the entries of elements that were destroyed while stacked, which nothing can close.
    void ForgetDestroyed();

    void ListenToBackKey();
    void CreateModal();
    void DespawnModal();
    void Fade(const CGUI::Fade& request, bool cover);

    engine::Ref<Canvases::StaticCanvas> _staticCanvas;
    engine::Ref<Canvases::DynamicCanvas> _dynamicCanvas;
    engine::Ref<engine::Transform> _root;
    std::optional<GuiFactory> _factory;
    std::shared_ptr<CGUI> _contract;
    /// The bottom first.
    std::vector<DisplayVO> _guiStack;
    std::vector<std::string> _openedGui;
    engine::Ref<engine::SceneObject> _modal;
    engine::Ref<BackButtonListener> _backButtonListener;
    int _priorityOfDisableBackButtonProcessing = 0;
    engine::Tween _fadeTweener;
    engine::Event<Controller*> _topChanged;
    engine::Event<Controller&, bool> _onGuiStackChanged;
    engine::SubscriptionGroup _lifetimeDisposables;
};

} // namespace Pennick::Gui
