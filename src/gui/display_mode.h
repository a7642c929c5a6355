#pragma once

#include "engine/core/enums.h"

namespace Pennick::Gui {

/// What showing an element does to the others, and where it goes. A dialog draws in a canvas of
/// its own over a backdrop, and the back key closes it.
enum class DisplayMode {
    /// Stays above the screens.
    Persistent = 0,
    /// Closes the other screens.
    Screen = 1,
    /// Hides the other dialogs.
    DialogAddFront = 2,
    /// Closes the other dialogs.
    DialogCloseOthers = 3,
    /// Hides the screen and the other dialogs.
    DialogHideScreen = 4,
    /// Leaves the others as they are.
    Dialog = 5,
};
ENGINE_ENUM(DisplayMode, Persistent, Screen, DialogAddFront, DialogCloseOthers, DialogHideScreen,
            Dialog)

constexpr bool IsDialog(DisplayMode mode) {
    return mode >= DisplayMode::DialogAddFront && mode <= DisplayMode::Dialog;
}

} // namespace Pennick::Gui
