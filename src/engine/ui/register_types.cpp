/*
 * Adds the interface's components and assets to a type registry in a single call.
 */
#include "engine/ui/register_types.h"

#include "engine/core/type_registry.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/event_trigger.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/mesh_effect.h"
#include "engine/ui/page_scroller.h"
#include "engine/ui/rect_mask.h"
#include "engine/ui/scrollbar.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"

namespace engine {

// The types are template arguments, so a new one needs its header included above as well as a
// place in one of these lists, which are grouped by canvas, drawing, control and layout.
void RegisterInterfaceTypes(TypeRegistry& types) {
    types.Add<Canvas, CanvasScaler, Raycaster, CanvasGroup, RectMask>();
    types.Add<Sprite, Image, Text, RichTextLabel, Shadow>();
    types.Add<Button, Toggle, Scrollbar, EventTrigger, PageScroller>();
    types.Add<LayoutElement, ContentFitter, ListLayout, GridLayout>();
}

} // namespace engine
