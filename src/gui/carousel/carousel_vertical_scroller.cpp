/*
 * Fills in the base scroller's hooks for the y axis: where a list that does not loop is pinned,
 * which end is due for a swap, and how far an item is from the view's top. Since y grows upwards,
 * the top edge is the larger y.
 */
#include "gui/carousel/carousel_vertical_scroller.h"

#include "engine/assets/fields.h"
#include "engine/ui/scrollbar.h"

namespace Pennick::Gui {

void CarouselVerticalScroller::Describe(engine::TypeBuilder<CarouselVerticalScroller>& type) {
    type.Field("verticalScrollbar", &CarouselVerticalScroller::SetVerticalScrollbar,
               &CarouselVerticalScroller::VerticalScrollbar);
}

void CarouselVerticalScroller::SetUpContent() {
    constexpr engine::Vec2 Top{0.5f, 1};
    Content->SetPivot(Top);
    Content->SetAnchor(Top);
}

std::optional<engine::Vec2> CarouselVerticalScroller::TrySwap(const engine::Rect& view,
                                                              const engine::Rect& content) {
    // Each end is tested against the margin of the opposite one.
    if (view.Max().y > content.Max().y - static_cast<float>(ContentPadding().bottom)) {
        // With the content's top at 0 and a bottom padding of 20, a view top at -10 lies above
        // -20, so this swap is due. Returning here limits a call to one end.
        return SwapBackward({0, 1});
    }
    if (view.Min().y < content.Min().y + static_cast<float>(ContentPadding().top)) {
        return SwapForward({0, -1});
    }
    return std::nullopt;
}

engine::Vec2 CarouselVerticalScroller::WayToLeadingEdge(const engine::Rect& view,
                                                        const engine::Rect& item) const {
    // A view top at 0 and an item top at -300 give a move of 300 upwards.
    return {0, view.Max().y - item.Max().y};
}

void CarouselChatScroller::SetUpContent() {
    constexpr engine::Vec2 Bottom{0.5f, 0};
    Content->SetPivot(Bottom);
    Content->SetAnchor(Bottom);
}

} // namespace Pennick::Gui
