#pragma once

#include "engine/core/type_info.h"

namespace Pennick::Gui {

/// For an element whose scrolling can be held still.
class IScrollLockable {
    ENGINE_INTERFACE(IScrollLockable)

public:
    virtual ~IScrollLockable() = default;
    virtual void LockScroll(bool locked) = 0;
};

/// For an element whose toggles can be held as they are.
class ITogglesLockable {
    ENGINE_INTERFACE(ITogglesLockable)

public:
    virtual ~ITogglesLockable() = default;
    virtual void LockToggles(bool locked) = 0;
};

} // namespace Pennick::Gui
