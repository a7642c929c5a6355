#pragma once

#include <string>
#include <vector>

#include "engine/reactive/event.h"
#include "gui/dialog_tab.h"

namespace Pennick::Gui::Data {

/// A callback that an asset names: a described method of one of an object's components.
class ActionEntry {
public:
    static void Describe(engine::TypeBuilder<ActionEntry>& type);

    /// Looks the method up. Throws std::invalid_argument when there is none.
    void Bind();
    /// Empty until Bind, and once the receiver is destroyed.
    const engine::Delegate<>& Action() const { return _action; }

private:
    engine::Ref<engine::SceneObject> _target;
    std::string _method;
    /// Method names for an editor to offer.
    std::vector<std::string> _candidates;
    /// The receiver's type name; when empty, the target's first component that has the method.
    std::string _component;
    engine::Delegate<> _action;
};

/// A tab, and what selecting it calls.
class TabCallbackEntry {
public:
    static void Describe(engine::TypeBuilder<TabCallbackEntry>& type);

    void Bind() { _callback.Bind(); }
    const engine::Delegate<>& Callback() const { return _callback.Action(); }

    /// May be empty.
    engine::Ref<Controllers::Elements::DialogTab> Tab;

private:
    ActionEntry _callback;
};

} // namespace Pennick::Gui::Data
