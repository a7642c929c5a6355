/*
 * Keeps a tab's two flags, selected and enabled, in step with its button and its two views.
 * Disabling goes through the selection as well, while enabling leaves it alone.
 */
#include "gui/dialog_tab.h"

#include "engine/assets/fields.h"
#include "engine/ui/button.h"
#include "gui/gui_effect.h"

namespace Pennick::Gui::Controllers::Elements {

using Utils::GuiEffect::GuiEffect;

void DialogTab::Describe(engine::TypeBuilder<DialogTab>& type) {
    type.Field("id", &DialogTab::_id)
        .RequiredField("button", &DialogTab::_button)
        .RequiredField("selectedView", &DialogTab::_selectedView)
        .RequiredField("deselectedView", &DialogTab::_deselectedView);
}

engine::Button& DialogTab::Button() const {
    return *_button;
}

void DialogTab::SetSelected(bool selected) {
    _selected = selected;
    _selectedView->SetActive(selected);
    _deselectedView->SetActive(!selected);
}

void DialogTab::Enabled(bool enabled) {
    _enabled = enabled;
    _button->SetInteractable(enabled);
    if (enabled) {
        GuiEffect::Reset(*_deselectedView, *this);
    } else {
        // Deselecting first leaves the deselected view as the active one, which is the view that
        // is then desaturated. Enabling the tab later does not select it again.
        SetSelected(false);
        GuiEffect::Desaturate(*_deselectedView, *this, /*desaturateTextColor=*/true);
    }
}

} // namespace Pennick::Gui::Controllers::Elements
