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

    /// Hides the object's own identity, which stays reachable as engine::Object::Id.
    const std::string& Id() const { return _id; }
    engine::Button& Button() const;

    virtual bool Selected() const { return _selected; }
    /// Activates the one look and deactivates the other.
    virtual void SetSelected(bool selected);

    /// Whether the player may choose the tab. The component's own switch is IsEnabled and
    /// SetEnabled, which is why the setter shares the getter's name.
    virtual bool Enabled() const { return _enabled; }
    /// A disabled tab is deselected, inert and desaturated, for which the scene needs a GuiEffect.
    virtual void Enabled(bool enabled);

private:
    std::string _id;
    engine::Ref<engine::Button> _button;
    engine::Ref<engine::SceneObject> _selectedView;
    engine::Ref<engine::SceneObject> _deselectedView;
    bool _selected = false;
    bool _enabled = true;
};

} // namespace Pennick::Gui::Controllers::Elements
