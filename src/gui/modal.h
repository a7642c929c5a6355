#pragma once

#include "engine/scene/behaviour.h"

namespace Pennick::Gui {

class GuiControllerBase;
class IGuiManager;

/// The backdrop under the top dialog. Its template wires its click to `OnClicked`.
class Modal : public engine::Behaviour {
    ENGINE_TYPE(Modal, engine::Behaviour)

public:
    static void Describe(engine::TypeBuilder<Modal>& type);

    /// `dialog` may be null.
    void Init(IGuiManager& manager, GuiControllerBase* dialog);
    /// Closes the dialog, unless that is modal.
    void OnClicked();

private:
    engine::Ref<IGuiManager> _guiManager;
    engine::Ref<GuiControllerBase> _dialogController;
};

} // namespace Pennick::Gui
