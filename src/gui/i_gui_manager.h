#pragma once

#include <functional>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/reactive/event.h"
#include "gui/gui_controller_base.h"

namespace Pennick::Gui {

/// How the application shows and closes its screens, dialogs and panels. They are kept in a stack;
/// an element leaves it the moment it starts to close. Lookups go from the bottom up, and give null
/// when they find nothing.
class IGuiManager {
public:
    using Controller = GuiControllerBase;
    using Predicate = std::function<bool(Controller&)>;
    using TypeList = std::vector<const engine::TypeInfo*>;
    template <class T>
    using Callback = std::function<void(std::type_identity_t<T>&)>;

    virtual ~IGuiManager() = default;

    /// Raised after the manager's own handling, unless the key's processing is switched off.
    virtual engine::Event<>& OnBackButton() = 0;
    /// Carries the new top of the stack; null when that is empty.
    virtual engine::Event<Controller*>& TopChanged() = 0;
    /// An element was opened (true) or closed (false).
    virtual engine::Event<Controller&, bool>& OnGuiStackChanged() = 0;

    /// Offers one press of the back key to the elements, from the top down.
    virtual void OnAndroidBackButtonPressed() = 0;
    /// Ignored when an earlier call had a higher priority.
    virtual void DisableBackButtonProcessing(bool value, int priority) = 0;
    virtual void DisableBackButtonProcessing(bool disable) = 0;

    /// The class names of the last ten elements opened, newest first.
    virtual const std::vector<std::string>& OpenedGui() const = 0;
    std::string LastOpenedGui() const { return OpenedGui().empty() ? "" : OpenedGui().front(); }

    /// `T` may also be a base class or an interface.
    template <class T>
    std::vector<T*> GetAll() const {
        std::vector<T*> found;
        for (Controller* controller : Select(&Is<T>)) {
            found.push_back(engine::As<T>(controller));
        }
        return found;
    }

    template <class T>
    T* TryGet() const {
        const std::vector<T*> all = GetAll<T>();
        return all.empty() ? nullptr : all.front();
    }

    /// Calls back now if there is a `T`; otherwise never, or as soon as there is one.
    template <class T>
    void TryGet(Callback<T> callback, bool waitForController) {
        WhenStacked(&Is<T>, Narrowing<T>(std::move(callback)), waitForController);
    }

    virtual Controller* TryGet(const engine::TypeInfo& type) const = 0;

    /// Shows a new element from the template of its class, runs `init` on it, enters it in the
    /// history and announces it. Null when there is no such template.
    template <class T>
    T* Show(DisplayMode mode, Callback<T> init = {}) {
        return static_cast<T*>(Open(engine::TypeOf<T>(), mode, Narrowing<T>(std::move(init))));
    }

    /// The stacked `T` as it is, or else a newly shown one.
    template <class T>
    T* TryGetOrCreate(DisplayMode mode, Callback<T> init = {}) {
        T* stacked = TryGet<T>();
        return stacked != nullptr ? stacked : Show<T>(mode, std::move(init));
    }

    /// Shows without the history and the stack-changed event.
    virtual Controller* Show(const engine::TypeInfo& type, DisplayMode mode) = 0;

    virtual Controller* GetStackLast() const = 0;
    virtual Controller* GetStackLast(DisplayMode mode) const = 0;
    virtual std::vector<Controller*> GetStack(DisplayMode mode) const = 0;
    /// Whether some element draws in a canvas of its own.
    virtual bool HasOpenWindows() const = 0;
    /// Whether some element is a dialog.
    virtual bool ModalWindowOpened() const = 0;
    /// At least 0.
    virtual int GetCurrentMaxSortingOrder() const = 0;

    /// Toasts: in the label's own colour, yellow, and white.
    virtual void ShowAlert(const std::string& message) = 0;
    virtual void ShowWarning(const std::string& message, float delay) = 0;
    virtual void ShowMessage(const std::string& message) = 0;
    virtual void ShowConnection(bool connecting, const std::string& message) = 0;

    /// Once it has closed, what it had hidden comes back and the events are raised.
    virtual void Close(Controller& controller, bool animate) = 0;

    template <class T>
    void Close() {
        for (Controller* controller : Select(&Is<T>)) {
            Close(*controller, true);
        }
    }

    virtual void CloseAllDialogs() = 0;
    /// These two raise no event and bring nothing back.
    virtual void CloseAll() = 0;
    virtual void CloseAll(const Predicate& predicate) = 0;
    /// Spares exactly these classes, and the backdrop if Modal is among them. It raises the events
    /// at once, and brings nothing back.
    virtual void CloseAllExcept(const TypeList& types) = 0;
    /// Also switches off the animations of every stacked element, for good.
    virtual void ImmediatelyCloseAllExcept(const TypeList& types) = 0;

protected:
    virtual std::vector<Controller*> Select(const Predicate& predicate) const = 0;
    virtual void WhenStacked(Predicate predicate, Callback<Controller> callback, bool wait) = 0;
    virtual Controller* Open(const engine::TypeInfo& type, DisplayMode mode,
                             const Callback<Controller>& init) = 0;

private:
    template <class T>
    static bool Is(Controller& controller) {
        return engine::As<T>(&controller) != nullptr;
    }

    template <class T>
    static Callback<Controller> Narrowing(Callback<T> callback) {
        return [call = std::move(callback)](Controller& controller) {
            if (call) {
                call(*engine::As<T>(&controller));
            }
        };
    }
};

} // namespace Pennick::Gui
