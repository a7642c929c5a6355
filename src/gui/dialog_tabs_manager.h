#pragma once

#include <vector>

#include "gui/tab_callback_entry.h"

namespace Pennick::Gui {

/// A group of tabs, of which at most one is selected. A tap on a tab's button selects it, and a
/// change of the selection runs the new tab's callback.
class DialogTabsManager : public engine::Component {
    ENGINE_TYPE(DialogTabsManager, engine::Component)

public:
    using DialogTab = Controllers::Elements::DialogTab;

    static constexpr int NoTab = -1;

    static void Describe(engine::TypeBuilder<DialogTabsManager>& type);
    void Validate() override;

    /// Selects a tab afresh: its callback runs even if it was selected. Does nothing in a group
    /// without tabs, and throws std::out_of_range for an index that names none of a group's.
    void Init(int tabIndx);
    /// Selects the tab on that scene object. Any other scene object deselects every tab; anything
    /// else ends the selection but leaves the tabs' looks.
    void OnTabSelected(const engine::Object* selectedTabObj);

    /// An index into Tabs, or NoTab.
    int SelectedTab() const { return _selectedTabIndx; }
    std::vector<engine::Ref<DialogTab>> Tabs() const;

private:
    void OnAttached() override;

    std::vector<Data::TabCallbackEntry> _tabCallbacks;
    int _selectedTabIndx = NoTab;
};

} // namespace Pennick::Gui
