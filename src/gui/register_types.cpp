/*
 * Adds the GUI's component types to the engine's type registry, in one call with one group per
 * area.
 */
#include "gui/register_types.h"

#include "engine/core/type_registry.h"
#include "gui/back_button_listener.h"
#include "gui/canvases.h"
#include "gui/carousel/carousel_horizontal_scroller.h"
#include "gui/carousel/carousel_vertical_scroller.h"
#include "gui/carousel/custom_horizontal_scroller.h"
#include "gui/dialog_tabs_manager.h"
#include "gui/gui_controller.h"
#include "gui/gui_effect.h"
#include "gui/gui_effect_state.h"
#include "gui/gui_manager.h"
#include "gui/gui_popup_tweener.h"
#include "gui/modal.h"
#include "gui/safe_area_fitter.h"
#include "gui/saturated_sprite.h"
#include "gui/skip_desaturate.h"
#include "gui/toasts/connection_element.h"
#include "gui/toasts/message_element.h"
#include "gui/toasts/screen_message.h"

namespace gui {

// The two using directives open Pennick::Gui and Pennick::Utils, so Canvases, Controllers,
// GuiEffect and Desaturate stay spelt out as namespaces below them. SafeAreaFitter is a global
// type and needs neither.
void RegisterTypes(engine::TypeRegistry& types) {
    using namespace Pennick::Gui;
    using namespace Pennick::Utils;
    types.Add<GuiManager, GuiController, GuiPopupTweener, Modal, BackButtonListener>();
    types.Add<Canvases::StaticCanvas, Canvases::DynamicCanvas>();
    // ConnectingIcon shares a header with ConnectionElement, so it has no include of its own.
    // MessageElement is listed beside ScreenMessage, which makes its lines from a template with
    // that component at its root.
    types.Add<Controllers::ScreenMessage, Controllers::MessageElement,
              Controllers::ConnectionElement, Controllers::ConnectingIcon>();
    types.Add<GuiEffect::GuiEffect, GuiEffect::GuiEffectState, Desaturate::SkipDesaturate,
              Desaturate::SaturatedSprite>();
    types.Add<Controllers::Elements::DialogTab, DialogTabsManager, SafeAreaFitter>();
    types.Add<CarouselHorizontalScroller, CarouselVerticalScroller, CarouselChatScroller,
              CustomHorizontalScroller>();
}

} // namespace gui
