/*
 * Keeps one tab of a list selected and runs that tab's callback when the selection changes. Button
 * clicks and Init both end in OnTabSelected, which compares the choice with the stored index, so
 * choosing the current tab again runs nothing.
 */
#include "gui/dialog_tabs_manager.h"

#include "engine/assets/fields.h"
#include "engine/ui/button.h"

namespace Pennick::Gui {

void DialogTabsManager::Describe(engine::TypeBuilder<DialogTabsManager>& type) {
    type.Field("tabCallbacks", &DialogTabsManager::_tabCallbacks);
}

void DialogTabsManager::Validate() {
    for (Data::TabCallbackEntry& entry : _tabCallbacks) {
        entry.Bind();
    }
}

// Not OnCreated: a dialog further up may call Init from its own hooks, which run earlier.
void DialogTabsManager::OnAttached() {
    for (Data::TabCallbackEntry& entry : _tabCallbacks) {
        entry.Bind();
        if (const engine::Ref tab = entry.Tab) {
            tab->Button().OnClick.Add(this, [this, tab] { OnTabSelected(&tab->GetSceneObject()); });
        }
    }
}

void DialogTabsManager::Init(int tabIndx) {
    if (_tabCallbacks.empty()) {
        return;
    }
    const engine::Ref tab = _tabCallbacks.at(tabIndx).Tab;
    // Forgetting the old selection lets the callback run even if this tab was already selected.
    _selectedTabIndx = NoTab;
    if (tab) {
        OnTabSelected(&tab->GetSceneObject());
    }
}

void DialogTabsManager::OnTabSelected(const engine::Object* selectedTabObj) {
    const auto* chosen = engine::As<const engine::SceneObject>(selectedTabObj);
    int chosenIndex = NoTab;
    for (int i = 0; i < std::ssize(_tabCallbacks); ++i) {
        if (const DialogTab* tab = _tabCallbacks[i].Tab.Get()) {
            const bool isChosen = &tab->GetSceneObject() == chosen;
            // Done before the early return below, so choosing the current tab again still
            // refreshes the buttons. The chosen tab's own button goes inert.
            tab->Button().SetInteractable(!isChosen && tab->Enabled());
            if (isChosen) {
                chosenIndex = i;
            }
        }
    }
    if (chosenIndex == _selectedTabIndx) {
        return;
    }
    for (const Data::TabCallbackEntry& entry : _tabCallbacks) {
        // With no chosen object the tabs keep their looks, though the stored index still becomes
        // NoTab.
        if (chosen != nullptr && entry.Tab) {
            entry.Tab->SetSelected(&entry.Tab->GetSceneObject() == chosen);
        }
    }
    _selectedTabIndx = chosenIndex;
    if (chosenIndex != NoTab) {
        // Runs last, so a callback that calls back into this manager finds the new index and looks
        // in place.
        _tabCallbacks[chosenIndex].Callback()();
    }
}

std::vector<engine::Ref<DialogTabsManager::DialogTab>> DialogTabsManager::Tabs() const {
    std::vector<engine::Ref<DialogTab>> tabs;
    tabs.reserve(_tabCallbacks.size());
    for (const Data::TabCallbackEntry& entry : _tabCallbacks) {
        // Entries without a tab are kept as empty references, so positions match the indices that
        // Init takes.
        tabs.push_back(entry.Tab);
    }
    return tabs;
}

} // namespace Pennick::Gui
