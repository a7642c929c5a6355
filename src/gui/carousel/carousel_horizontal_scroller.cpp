/*
 * Supplies the sideways steps of the base scroller: how content that does not loop is anchored,
 * which end has run out of items, and how far an item is from the view's left edge.
 */
#include "gui/carousel/carousel_horizontal_scroller.h"

#include "engine/assets/fields.h"
#include "engine/async/waits.h"
#include "engine/ui/scrollbar.h"

namespace Pennick::Gui {

void CarouselHorizontalScroller::Describe(engine::TypeBuilder<CarouselHorizontalScroller>& type) {
    type.Field("horizontalScrollbar", &CarouselHorizontalScroller::SetHorizontalScrollbar,
               &CarouselHorizontalScroller::HorizontalScrollbar)
        .Field("alignToCenter", &CarouselHorizontalScroller::_alignToCenter);
}

void CarouselHorizontalScroller::SetUpContent() {
    constexpr engine::Vec2 Left{0, 0.5f};
    Content->SetPivot(Left);
    if (!_alignToCenter) {
        Content->SetAnchor(Left);
    } else if (auto* element = Content->GetComponent<engine::LayoutElement>()) {
        StartRoutine(ReAlignToCenter(element));
    }
}

engine::Routine CarouselHorizontalScroller::ReAlignToCenter(
    engine::Ref<engine::LayoutElement> element) {
    co_await engine::EndOfFrame();
    // Read once, at the end of the frame; a later change of width leaves this minimum as it is.
    element->minWidth = GetSceneObject().GetRectTransform()->Size().x;
    engine::Layout::RebuildNow(GetTransform());
}

std::optional<engine::Vec2> CarouselHorizontalScroller::TrySwap(const engine::Rect& view,
                                                                const engine::Rect& content) {
    // The column comes from the left end, so the content shifts right by its size and the others
    // stay in place on screen. This end is tested first, and if its swap is refused the other is
    // not tried.
    if (view.Max().x > content.Max().x - static_cast<float>(ContentPadding().right)) {
        return SwapForward({1, 0});
    }
    if (view.Min().x < content.Min().x + static_cast<float>(ContentPadding().left)) {
        return SwapBackward({-1, 0});
    }
    return std::nullopt;
}

engine::Vec2 CarouselHorizontalScroller::WayToLeadingEdge(const engine::Rect& view,
                                                          const engine::Rect& item) const {
    return {view.Min().x - item.Min().x, 0};
}

} // namespace Pennick::Gui
