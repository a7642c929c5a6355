/*
 * Handles clicks on the backdrop: a GuiController closes itself unless it is modal, any other
 * dialog is closed through the manager, and with no dialog left the click does nothing.
 */
#include "gui/modal.h"

#include "gui/gui_controller.h"
#include "gui/i_gui_manager.h"

namespace Pennick::Gui {

void Modal::Describe(engine::TypeBuilder<Modal>& type) {
    type.Method("OnClicked", &Modal::OnClicked);
}

void Modal::Init(IGuiManager& manager, GuiControllerBase* dialog) {
    _guiManager = manager;
    _dialogController = dialog;
}

void Modal::OnClicked() {
    if (auto* controller = engine::As<GuiController>(_dialogController.Get())) {
        if (!controller->IsModal) {
            controller->Close();
        }
    } else if (_dialogController) {
        _guiManager->Close(*_dialogController, true);
    }
}

} // namespace Pennick::Gui
