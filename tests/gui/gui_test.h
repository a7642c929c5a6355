#pragma once

#include <functional>
#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "engine/ui/canvas.h"
#include "gui/canvases.h"
#include "gui/gui_controller.h"
#include "gui/gui_manager.h"
#include "gui/lockable.h"
#include "support/engine_test.h"

namespace Fixtures {

/// An element that counts what happens to it.
class Element : public Pennick::Gui::GuiController {
    ENGINE_TYPE(Element, Pennick::Gui::GuiController)

public:
    using GuiController::IsDialogOpened;

    int inits = 0;
    /// How long Init waits before it binds, in game seconds, and how many Inits got that far.
    float initSeconds = 0;
    int initsBound = 0;
    /// Runs in Init before its wait, as an Init that closes its own element does.
    std::function<void(Element&)> beforeInitWaits;
    /// Of `ping`, heard through either subscription group.
    int pings = 0;
    engine::Command<int> ping;

private:
    engine::Task<> Init() override;
};

class Home : public Element {
    ENGINE_TYPE(Home, Element)
};

class Map : public Element, public Pennick::Gui::IScrollLockable {
    ENGINE_TYPE(Map, Element)

public:
    void LockScroll(bool /*locked*/) override {}
};

class Panel : public Element {
    ENGINE_TYPE(Panel, Element)
};

class Question : public Element {
    ENGINE_TYPE(Question, Element)
};

class Notice : public Element {
    ENGINE_TYPE(Notice, Element)
};

} // namespace Fixtures

/// A GUI manager over the shipped root canvas, backdrop and toasts, with the elements above in its
/// pool. They cross-fade, and draw nothing.
class GuiTest : public EngineTest {
protected:
    using Mode = Pennick::Gui::DisplayMode;
    using Names = std::vector<std::string>;

    /// Long enough for any element to open or close.
    static constexpr float SettleSeconds = 1;

    /// A new run, up to the manager's first frame. `noticeJson` replaces the template of Notice.
    void Start(const std::string& noticeJson = {});

    Pennick::Gui::GuiManager& Gui() { return *_manager; }
    Pennick::Gui::CGUI& Contract();
    Pennick::Gui::Canvases::StaticCanvas& Root();
    void Settle() { RunFor(SettleSeconds); }

    /// The bottom first; a hidden element's name is in brackets.
    Names Stack();
    /// The elements and the backdrop among the root's children, in their order.
    Names UnderRoot();
    /// What the manager has announced since the last call: "+Home", "-Home", "top Home", "top".
    Names TakeEvents();
    /// The order of the canvas on that child of the root, counted from the root's.
    int CanvasOrder(const std::string& name);

private:
    engine::Ref<Pennick::Gui::GuiManager> _manager;
    Names _events;
};
