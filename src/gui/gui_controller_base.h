#pragma once

#include <optional>

#include "engine/reactive/event.h"
#include "gui/display_mode.h"
#include "gui/ui_canvas_group_base.h"

namespace engine {
class Canvas;
}

namespace Pennick::Gui {

/// What the GUI manager needs of any element that it stacks. It sits on the element's root.
class GuiControllerBase : public UI::UICanvasGroupBase {
    ENGINE_TYPE(GuiControllerBase, UI::UICanvasGroupBase)

public:
    static void Describe(engine::TypeBuilder<GuiControllerBase>& type);

    /// Whether closing only deactivates the element, instead of returning it to the pool.
    bool DontDestroyWhenClose() const { return _dontDestroyWhenClose; }
    bool IsHidden() const { return _isHidden; }

    /// The manager calls this when it takes a closed element away.
    virtual void Dispose() {}
    /// Gives a dialog a canvas of its own.
    virtual void Setup(DisplayMode mode);
    virtual void AnimateOpen() { OnOpen(); }
    virtual void AnimateClose() { OnClose(); }
    /// Switches its own canvas off, or else moves the element off the screen.
    virtual void Hide(bool hidden);
    /// True when the element has dealt with the key.
    virtual bool OnAndroidBackButton() { return true; }
    virtual bool InOwnCanvas() const { return IsDialog(_displayMode); }
    virtual void Close() = 0;

    /// The manager lets pointers pass through the element, to whatever lies behind it, from the
    /// moment its close starts until it is shown again: a tap meant for what replaces it never
    /// reaches it. The show gives the group back the setting that it had.
    void LetPointersThrough(bool through);

    engine::Event<bool> HiddenStateChanged;
    /// Raised when the open or the close animation has ended.
    engine::Event<> OnOpen;
    engine::Event<> OnClose;

protected:
    virtual void OnHide(bool /*hidden*/) {}

    void SetDontDestroyWhenClose(bool value) { _dontDestroyWhenClose = value; }
    DisplayMode GetDisplayMode() const { return _displayMode; }
    /// Null until the element has been set up as a dialog.
    engine::Canvas* OwnCanvas() const;

private:
    bool _dontDestroyWhenClose = false;
    bool _isHidden = false;
    DisplayMode _displayMode = DisplayMode::Persistent;
    engine::Ref<engine::Canvas> _canvas;
    /// Whether the group blocked pointers before they were let through; empty while they are not.
    std::optional<bool> _blockedPointers;
};

/// A canvas's flags for the texture coordinates 1, 2 and 3.
inline constexpr int AllExtraShaderChannels = 7;

} // namespace Pennick::Gui
