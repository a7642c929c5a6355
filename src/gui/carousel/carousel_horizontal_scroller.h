#pragma once

#include "gui/carousel/carousel_scroller.h"

namespace Pennick::Gui {

/// Scrolls sideways; a list that does not loop starts at the left.
class CarouselHorizontalScroller : public CarouselScroller {
    ENGINE_TYPE(CarouselHorizontalScroller, CarouselScroller)

public:
    static void Describe(engine::TypeBuilder<CarouselHorizontalScroller>& type);

    CarouselHorizontalScroller() : CarouselScroller(0) {}

    /// May be empty.
    engine::Ref<engine::Scrollbar> HorizontalScrollbar() const { return AxisScrollbar(); }
    void SetHorizontalScrollbar(engine::Ref<engine::Scrollbar> bar) { SetAxisScrollbar(bar); }

private:
    void SetUpContent() override;
    std::optional<engine::Vec2> TrySwap(const engine::Rect& view,
                                        const engine::Rect& content) override;
    engine::Vec2 WayToLeadingEdge(const engine::Rect& view,
                                  const engine::Rect& item) const override;
    engine::Routine ReAlignToCenter(engine::Ref<engine::LayoutElement> element);

    /// Keeps the content's anchors, and through its LayoutElement makes it at least as wide as the
    /// view, so that its layout can centre a few items.
    bool _alignToCenter = false;
};

} // namespace Pennick::Gui
