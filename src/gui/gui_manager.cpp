/*
 * Keeps the stack of open elements and moves each one from the pool to the screen and back. Open
 * wraps UiShow, which leads through Show to InitController, and adds `init`, the history and the
 * event. Close runs through Unstack, an optional animation, Despawn and AfterClose. An element
 * leaves _guiStack before its closing animation starts, so lookups made in the meantime no longer
 * find it. OnFirstFrame has to run before the rest, since it sets the root, the factory and the
 * back key listener that the other methods dereference.
 */
#include "gui/gui_manager.h"

#include <algorithm>

#include "engine/assets/fields.h"
#include "framework/container.h"
#include "gui/canvases.h"
#include "gui/gui_controller.h"
#include "gui/modal.h"
#include "utilities/pennick_log.h"
#include "utilities/routine_manager.h"

namespace Pennick::Gui {

using Utils::PennickLog;

namespace {

constexpr std::size_t HistoryLength = 10;

GuiControllerBase* LastOf(const std::vector<GuiControllerBase*>& controllers) {
    return controllers.empty() ? nullptr : controllers.back();
}

void HideAll(const std::vector<GuiControllerBase*>& controllers) {
    for (GuiControllerBase* controller : controllers) {
        controller->Hide(true);
    }
}

// Null and visible elements are left alone, so the opening animation is not replayed on something
// already on screen.
void BringBack(GuiControllerBase* controller) {
    if (controller != nullptr && controller->IsHidden()) {
        controller->Hide(false);
        controller->AnimateOpen();
    }
}

// Generic, so that it can stand in as a filter for display modes as well as for controllers.
bool Any(const auto&) {
    return true;
}

} // namespace

void GuiManager::Describe(engine::TypeBuilder<GuiManager>& type) {
    // Required, because OnFirstFrame takes the root from it without a check.
    type.RequiredField("staticCanvas", &GuiManager::_staticCanvas)
        .Field("dynamicCanvas", &GuiManager::_dynamicCanvas);
}

void GuiManager::OnFirstFrame() {
    _contract = CGUI::Get(this, "");
    _root = _staticCanvas->GetTransform();
    // The factory looks its pool up on construction, so the pool has to be in place by the first
    // frame.
    _factory.emplace();
    // Needs _root, under which it searches. The contract is registered last, so whoever gets it
    // from there meets a manager that is ready.
    ListenToBackKey();
    // The handlers capture `this`; OnDisabled and Dispose clear the group that holds them, which
    // ends the calls.
    _contract->DoFadeIn.Subscribe([this](const CGUI::Fade& fade) { Fade(fade, true); })
        .AddTo(_lifetimeDisposables);
    _contract->DoFadeOut.Subscribe([this](const CGUI::Fade& fade) { Fade(fade, false); })
        .AddTo(_lifetimeDisposables);
    _contract->GuiManager = this;
    Tarnwick::Common::Modules::All().Register(_contract);
}

// Gives a separate list, bottom first. Callers can therefore close elements while walking it,
// although each close erases from _guiStack.
std::vector<GuiControllerBase*> GuiManager::Select(const Predicate& predicate) const {
    std::vector<Controller*> found = WithMode(Any<DisplayMode>);
    std::erase_if(found, [&](Controller* controller) { return !predicate(*controller); });
    return found;
}

std::vector<GuiControllerBase*> GuiManager::WithMode(
    const std::function<bool(DisplayMode)>& accepts) const {
    std::vector<Controller*> found;
    for (const auto& [controller, mode] : _guiStack) {
        // Entries whose element was destroyed are passed over here but stay in the stack until
        // ForgetDestroyed.
        if (controller && accepts(mode)) {
            found.push_back(controller.Get());
        }
    }
    return found;
}

GuiControllerBase* GuiManager::TryGet(const engine::TypeInfo& type) const {
    const auto found = Select([&](Controller& each) { return type.IsInstance(each); });
    return found.empty() ? nullptr : found.front();
}

void GuiManager::WhenStacked(Predicate predicate, Callback<Controller> callback, bool wait) {
    if (const auto found = Select(predicate); !found.empty()) {
        callback(*found.front());
    } else if (wait) {
        Utils::RoutineExtension::Run(WaitUntilStacked(std::move(predicate), std::move(callback)));
    }
}

// Takes its parameters by value, because the coroutine goes on after WhenStacked has returned. The
// stack is looked at once a frame.
engine::Routine GuiManager::WaitUntilStacked(Predicate predicate, Callback<Controller> callback) {
    while (Select(predicate).empty()) {
        co_await engine::NextFrame();
    }
    callback(*Select(predicate).front());
}

GuiControllerBase* GuiManager::GetStackLast() const {
    return LastOf(WithMode(Any<DisplayMode>));
}

GuiControllerBase* GuiManager::GetStackLast(DisplayMode mode) const {
    return LastOf(GetStack(mode));
}

std::vector<GuiControllerBase*> GuiManager::GetStack(DisplayMode mode) const {
    return WithMode([mode](DisplayMode each) { return each == mode; });
}

// Topmost by place in the stack, not by sorting order.
GuiControllerBase* GuiManager::TopInOwnCanvas() const {
    return LastOf(Select([](Controller& each) {
        return engine::As<GuiController>(&each) != nullptr && each.InOwnCanvas();
    }));
}

int GuiManager::GetCurrentMaxSortingOrder() const {
    // Also the lower bound: orders of -5 and -2 give 0, while -5 and 3 give 3.
    int highest = 0;
    for (const GuiController* controller : GetAll<GuiController>()) {
        highest = std::max(highest, controller->SortingOrder());
    }
    return highest;
}

GuiControllerBase* GuiManager::Open(const engine::TypeInfo& type, DisplayMode mode,
                                    const Callback<Controller>& init) {
    PennickLog::LogFormat("Show GUI: {0} with mode {1}", type.Name(), engine::NameOf(mode));
    Controller* const controller = UiShow(type, mode);
    if (controller == nullptr) {
        return nullptr;
    }
    // The element is already stacked and its opening has begun, so a TopChanged listener can see
    // it before `init` has run. Show<T> passes a wrapper from Narrowing, which can be called even
    // if no callback was given.
    init(*controller);
    // Follows `init`, so a rotation set there does not last.
    controller->GetTransform().SetLocalRotation({});
    auto* const sorted = engine::As<GuiController>(controller);
    if (mode == DisplayMode::DialogCloseOthers && sorted != nullptr) {
        sorted->ResetSortingOrder();
        // InitController has already placed the backdrop, but its sorting order is derived from
        // the top element's canvas, so it is worked out again after the reset.
        UpdateModal();
    }
    _openedGui.insert(_openedGui.begin(), controller->GetType().Name());
    // The minimum keeps resize from padding a short history with empty names: 3 names stay 3, and
    // 11 are cut to 10 by dropping the oldest.
    _openedGui.resize(std::min(_openedGui.size(), HistoryLength));
    _onGuiStackChanged(*controller, true);
    return controller;
}

GuiControllerBase* GuiManager::Show(const engine::TypeInfo& type, DisplayMode mode) {
    engine::SceneObject* object = _factory.value().CreateGuiObject(type);
    auto* const found =
        object != nullptr ? engine::As<Controller>(object->GetComponent(type)) : nullptr;
    if (object != nullptr && found == nullptr) {
        // Before anything is hidden or closed for it.
        PennickLog::LogErrorFormat("The template {0} in GuiPool has no {1} at its root",
                                   type.Name(), type.FullName());
        _factory.value().Return(*object);
        return nullptr;
    }
    // Hidden screens stay stacked, and AfterClose brings the top one back once the last dialog has
    // gone. A new screen instead takes the old ones out of the stack.
    if (mode == DisplayMode::DialogHideScreen) {
        HideAll(GetStack(DisplayMode::Screen));
    } else if (mode == DisplayMode::Screen) {
        for (Controller* screen : GetStack(DisplayMode::Screen)) {
            Close(*screen, true);
        }
    }
    if (found == nullptr) {
        return nullptr;
    }
    Controller& controller = *found;
    // A reused copy may still let pointers through, as AnimateAndDespawn switches that on when an
    // element closes.
    controller.LetPointersThrough(false);
    controller.AnimateOpen();
    InitController(controller, mode);
    return &controller;
}

void GuiManager::InitController(Controller& controller, DisplayMode mode) {
    SetEnvironment(controller);
    PlaceUnderRoot(controller.GetSceneObject());
    controller.Setup(mode);
    // The newcomer is not stacked yet, so Dialogs() holds just the older ones and it is not hidden
    // with them. A plain Dialog leaves those visible.
    if (IsDialog(mode) && mode != DisplayMode::Dialog) {
        HideAll(Dialogs());
    }

    // Persistent elements stay above screens. A new screen goes directly below the lowest of them,
    // both in the stack and among the siblings: with that element at sibling index 2, the screen
    // takes 2 and pushes it to 3.
    const auto persistent = std::ranges::find_if(_guiStack, [](const DisplayVO& entry) {
        return entry.Controller && entry.DisplayMode == DisplayMode::Persistent;
    });
    if (mode == DisplayMode::Screen && persistent != _guiStack.end()) {
        // Read before the insertion, which invalidates `persistent`.
        const int place = persistent->Controller->GetTransform().SiblingIndex();
        _guiStack.insert(persistent, {controller, mode});
        controller.GetTransform().SetSiblingIndex(place);
        // A persistent element is still above the screen, so the top has not changed and
        // _topChanged is not raised.
        return;
    }
    _guiStack.push_back({controller, mode});
    _topChanged(&controller);
    if (!IsDialog(mode)) {
        return;
    }
    // Comes after the push, so that UpdateModal finds the new dialog in Dialogs().
    CreateModal();
    UpdateModal();
    // The others were hidden above and now leave for good. As long as this dialog is stacked,
    // AfterClose keeps the backdrop and the screens as they are.
    if (mode == DisplayMode::DialogCloseOthers) {
        for (Controller* dialog : Dialogs()) {
            if (dialog != &controller) {
                Close(*dialog, true);
            }
        }
    }
}

void GuiManager::SetEnvironment(Controller& controller) {
    if (auto* managed = engine::As<GuiController>(&controller)) {
        managed->SetEnvironment(*this);
    }
}

// Clears what a pooled object may carry over from its last use, except the rotation, which Open
// and InitModal reset. The backdrop is placed this way too.
void GuiManager::PlaceUnderRoot(engine::SceneObject& object) const {
    engine::RectTransform& rect = *engine::Ref(object.GetRectTransform());
    rect.SetParent(&*_root, engine::Keep::LocalPose);
    rect.SetLocalPosition({});
    rect.SetLocalScale(engine::Vec3(1));
    rect.SetOffsetMin({});
    rect.SetOffsetMax({});
}

// Unstacking comes first on both paths, so a second call for the same element finds no entry, logs
// a warning and does not despawn it twice.
void GuiManager::Close(Controller& controller, bool animate) {
    PennickLog::LogFormat("Close GUI: {0}", controller.GetType().Name());
    const std::optional<DisplayMode> mode = Unstack(controller);
    if (!mode) {
        PennickLog::LogWarningFormat("Cannot close screen {0}. It's not in the GUI stack",
                                     controller.GetType().FullName());
    } else if (animate) {
        AnimateAndDespawn(controller, [this, closed = engine::Ref(controller), mode] {
            AfterClose(*closed, *mode);
        });
    } else {
        // As in the animated case, the element is put away before AfterClose, so listeners to the
        // event receive one that is already inactive.
        Despawn(controller);
        AfterClose(controller, *mode);
    }
}

std::optional<DisplayMode> GuiManager::Unstack(const Controller& controller) {
    const auto entry = std::ranges::find_if(
        _guiStack, [&](const DisplayVO& each) { return each.Controller.Get() == &controller; });
    if (entry == _guiStack.end()) {
        return std::nullopt;
    }
    // Copied out before the erase, which invalidates `entry`.
    const DisplayMode mode = entry->DisplayMode;
    _guiStack.erase(entry);
    return mode;
}

void GuiManager::AnimateAndDespawn(Controller& controller, std::function<void()> afterwards) {
    // Drops handlers added by others as well; from here on, the end of the animation leads to this
    // method's handler alone.
    controller.OnClose.Clear();
    controller.OnClose.Add(this, [this, closing = engine::Ref(controller), afterwards] {
        Despawn(*closing);
        if (afterwards) {
            afterwards();
        }
    });
    // It is on its way out; a tap is meant for what replaces it.
    controller.LetPointersThrough(true);
    // Started last, so the handler is in place even if the animation ends at once.
    controller.AnimateClose();
}

void GuiManager::Despawn(Controller& controller) {
    controller.Dispose();
    // The next show of this copy must find nothing left over from this one.
    controller.OnClose.Clear();
    // A dialog can be closed while a later one has it hidden. Without this, its copy would still
    // be hidden at the next show.
    if (controller.IsHidden()) {
        controller.Hide(false);
    }
    // Such an element stays under the root, inactive, and does not go back to the pool.
    if (controller.DontDestroyWhenClose()) {
        controller.GetSceneObject().SetActive(false);
    } else {
        _factory.value().Return(controller.GetSceneObject());
    }
}

// Example: dialog B has hidden dialog A over a hidden screen. Closing B shows A again and moves
// the backdrop to it; closing A then leaves no dialogs, so the backdrop goes and the screen
// returns. Closing an element that is no dialog just raises the events.
void GuiManager::AfterClose(Controller& controller, DisplayMode mode) {
    if (IsDialog(mode)) {
        BringBack(LastOf(Dialogs()));
    }
    _topChanged(GetStackLast());
    if (IsDialog(mode) && Dialogs().empty()) {
        DespawnModal();
        BringBack(GetStackLast(DisplayMode::Screen));
    } else if (IsDialog(mode)) {
        UpdateModal();
    }
    _onGuiStackChanged(controller, false);
}

void GuiManager::ForgetDestroyed() {
    std::erase_if(_guiStack, [](const DisplayVO& entry) { return !entry.Controller; });
}

// All of them leave the stack within this loop. If their animations outlast it, the first to
// finish already finds no dialog left, and so removes the backdrop and brings the screen back.
void GuiManager::CloseAllDialogs() {
    for (Controller* dialog : Dialogs()) {
        Close(*dialog, true);
    }
}

void GuiManager::CloseAll() {
    CloseAll(Any<Controller>);
}

void GuiManager::CloseAll(const Predicate& predicate) {
    DespawnModal();
    // Select passes over destroyed elements, so the loop below would leave their entries behind.
    ForgetDestroyed();
    for (Controller* controller : Select(predicate)) {
        // The list was taken beforehand; an element that has left the stack since then is skipped
        // and not despawned a second time.
        if (Unstack(*controller)) {
            AnimateAndDespawn(*controller);
        }
    }
}

void GuiManager::CloseAllExcept(const TypeList& types) {
    const auto isListed = [&](const engine::TypeInfo& type) {
        // Compares addresses, so listing a base class does not spare the classes derived from it.
        return std::ranges::count(types, &type) > 0;
    };
    if (!isListed(engine::TypeOf<Modal>())) {
        DespawnModal();
    }
    ForgetDestroyed();
    for (Controller* controller :
         Select([&](Controller& each) { return !isListed(each.GetType()); })) {
        if (Unstack(*controller)) {
            AnimateAndDespawn(*controller);
            // Raised while the element may still be animating, whereas AfterClose raises it once
            // the element has been put away.
            _onGuiStackChanged(*controller, false);
        }
    }
    // Announced once, after the loop, so listeners do not hear of tops that are about to close as
    // well.
    _topChanged(GetStackLast());
}

void GuiManager::ImmediatelyCloseAllExcept(const TypeList& types) {
    for (GuiController* controller : GetAll<GuiController>()) {
        // Has to precede CloseAllExcept, which starts the closing animations.
        controller->DisableAnimation();
    }
    CloseAllExcept(types);
}

} // namespace Pennick::Gui
