/*
 * Turns a target, a method name and an optional component name, all authored as text, into a
 * delegate that can be called. Bind must run before the delegate is of use.
 */
#include "gui/tab_callback_entry.h"

#include <stdexcept>

#include "engine/assets/fields.h"

namespace Pennick::Gui::Data {

void ActionEntry::Describe(engine::TypeBuilder<ActionEntry>& type) {
    type.RequiredField("target", &ActionEntry::_target)
        .RequiredField("method", &ActionEntry::_method)
        .Field("candidates", &ActionEntry::_candidates)
        .Field("component", &ActionEntry::_component);
}

// Components are tried in the target's order, and the first that passes both tests wins. One with
// the right type name but without the method is passed over, and the search goes on.
void ActionEntry::Bind() {
    for (engine::Component* receiver : _target->GetComponents<engine::Component>()) {
        const engine::TypeInfo& type = receiver->GetType();
        const engine::MethodInfo* method = type.FindMethod(_method);
        if (method != nullptr && (_component.empty() || _component == type.Name())) {
            // The delegate is tied to the receiver, whose raw pointer the lambda holds.
            _action = {receiver, [receiver, method] { method->call(*receiver); }};
            return;
        }
    }
    throw std::invalid_argument("no " + (_component.empty() ? "component" : _component) + " of \"" +
                                _target->Name() + "\" has a method \"" + _method + "\"");
}

void TabCallbackEntry::Describe(engine::TypeBuilder<TabCallbackEntry>& type) {
    type.Field("Tab", &TabCallbackEntry::Tab)
        .RequiredField("callback", &TabCallbackEntry::_callback);
}

} // namespace Pennick::Gui::Data
