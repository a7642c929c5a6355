/*
 * Builds the scene that the GUI tests run in and turns the manager's state into lists of names
 * they can compare. Start registers types, writes the templates, loads the scene and subscribes to
 * the manager's events, so it has to run before the helpers that use the manager. TakeEvents then
 * drains what the handlers recorded, while the other helpers read the live scene.
 */
#include "gui_test.h"

#include <utility>

#include <fmt/core.h>

#include "engine/assets/fields.h"
#include "framework/container.h"
#include "gui/modal.h"
#include "gui/register_types.h"
#include "utilities/register_types.h"

using namespace Pennick::Gui;

engine::Task<> Fixtures::Element::Init() {
    ++inits;
    // The hook runs when the call is counted but nothing is bound, so closing the element here
    // catches Init halfway.
    if (beforeInitWaits) {
        beforeInitWaits(*this);
    }
    if (initSeconds > 0) {
        co_await engine::Seconds(initSeconds);
    }
    ++initsBound;
    // Each group gets its own subscription: one ping adds 2 while both live and 1 once either has
    // been disposed.
    ping.Subscribe([this](int) { ++pings; }).AddTo(LifetimeDisposables());
    ping.Subscribe([this](int) { ++pings; }).AddTo(ButtonBindings());
    co_return;
}

void GuiTest::Start(const std::string& noticeJson) {
    using namespace Fixtures;
    NewRun();
    utilities::RegisterTypes(Types());
    gui::RegisterTypes(Types());
    Types().Add<Home, Map, Panel, Question, Notice>();
    for (const std::string name : {"Home", "Map", "Panel", "Question", "Notice"}) {
        AddAsset("Fixtures/" + name,
                 fmt::format(R"({{"rect": {{"stretch": [0, 0, 0, 0]}}, "CanvasGroup": {{}},
                                  "{}": {{"CanvasGroup": "."}}}})",
                             name));
    }
    // This comes after the loop so that it replaces the plain Notice template added there.
    if (!noticeJson.empty()) {
        AddAsset("Fixtures/Notice", noticeJson);
    }
    AddAsset("Scenes/Fixture", R"({"children": [
        {"id": "Root", "template": "Gui/StaticCanvas", "name": "Root"},
        {"name": "Pool", "ObjectPool": {"poolName": "GuiPool", "templates": [
            {"template": "Fixtures/Home", "preload": 1}, {"template": "Fixtures/Map"},
            {"template": "Fixtures/Panel"}, {"template": "Fixtures/Question"},
            {"template": "Fixtures/Notice"}, {"template": "Gui/Modal"},
            {"template": "Gui/ScreenMessage"}]}},
        {"name": "Manager", "GuiManager": {"staticCanvas": "Root"}}]})");
    GetRuntime().Start("Fixture");
    RunFrames(2);

    _manager = At("Manager").GetComponent<GuiManager>();
    // A second Start in one test must not keep the events of the earlier run.
    _events.clear();
    Gui().TopChanged().Add([this](GuiControllerBase* top) {
        // The top is null when nothing is left on the stack, which is recorded as a bare "top".
        _events.push_back(top != nullptr ? "top " + top->GetType().Name() : "top");
    });
    Gui().OnGuiStackChanged().Add([this](GuiControllerBase& element, bool opened) {
        _events.push_back((opened ? "+" : "-") + element.GetType().Name());
    });
}

CGUI& GuiTest::Contract() {
    return *Tarnwick::Common::Modules::All().Resolve<CGUI>();
}

Canvases::StaticCanvas& GuiTest::Root() {
    return *Canvases::StaticCanvas::Instance();
}

GuiTest::Names GuiTest::Stack() {
    Names names;
    for (const GuiControllerBase* element : Gui().GetAll<GuiControllerBase>()) {
        const std::string name = element->GetType().Name();
        names.push_back(element->IsHidden() ? "(" + name + ")" : name);
    }
    return names;
}

GuiTest::Names GuiTest::UnderRoot() {
    Names names;
    for (const engine::Transform* child : Root().GetTransform().Children()) {
        if (child->GetComponent<GuiControllerBase>() || child->GetComponent<Modal>()) {
            names.push_back(child->Name());
        }
    }
    return names;
}

GuiTest::Names GuiTest::TakeEvents() {
    return std::exchange(_events, {});
}

int GuiTest::CanvasOrder(const std::string& name) {
    // Subtracting the root's order keeps expectations relative: a canvas at 15 under a root at 10
    // gives 5.
    return engine::Ref(At("Root/" + name).GetComponent<engine::Canvas>())->SortingOrder() -
           Root().CanvasObject->SortingOrder();
}
