#pragma once

namespace Pennick::Gui::GuiPool {

/// For a component that wants to hear when its object is taken from a pool or returned to one.
class IPoolable {
public:
    virtual ~IPoolable() = default;

    virtual void OnSpawn() = 0;
    virtual void OnUnspawn() = 0;
};

} // namespace Pennick::Gui::GuiPool
