#pragma once

#include <string>

#include "engine/scene/component.h"

namespace engine {
class Button;
} // namespace engine

namespace Pennick::Gui::Controllers::Elements {

/// One tab of a DialogTabsManager: a button with a selected and a deselected look.
class DialogTab : public engine::Component {
    ENGINE_TYPE(DialogTab, engine::Component)

public:
    static void Describe(engine::TypeBuilder<DialogTab>& type);

    const std::string& TabId() const { return _id; }
    engine::Button& GetButton() const;

    virtual bool Selected() const { return _selected; }
    /// Activates the one look and deactivates the other.
    virtual void SetSelected(bool selected);

    /// Whether the player may choose the tab; this is not the component's own switch.
    virtual bool TabEnabled() const { return _tabEnabled; }
    /// A disabled tab is deselected, inert and desaturated, for which the scene needs a GuiEffect.
    virtual void SetTabEnabled(bool enabled);

private:
    std::string _id;
    engine::Ref<engine::Button> _button;
    engine::Ref<engine::SceneObject> _selectedView;
    engine::Ref<engine::SceneObject> _deselectedView;
    bool _selected = false;
    bool _tabEnabled = true;
};

} // namespace Pennick::Gui::Controllers::Elements
