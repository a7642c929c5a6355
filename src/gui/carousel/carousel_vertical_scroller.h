#pragma once

#include "gui/carousel/carousel_scroller.h"

namespace Pennick::Gui {

/// Scrolls up and down; a list that does not loop hangs from the top.
class CarouselVerticalScroller : public CarouselScroller {
    ENGINE_TYPE(CarouselVerticalScroller, CarouselScroller)

public:
    static void Describe(engine::TypeBuilder<CarouselVerticalScroller>& type);

    CarouselVerticalScroller() : CarouselScroller(1) {}

    /// May be empty.
    engine::Ref<engine::Scrollbar> VerticalScrollbar() const { return AxisScrollbar(); }
    void SetVerticalScrollbar(engine::Ref<engine::Scrollbar> bar) { SetAxisScrollbar(bar); }

private:
    void SetUpContent() override;
    std::optional<engine::Vec2> TrySwap(const engine::Rect& view,
                                        const engine::Rect& content) override;
    engine::Vec2 WayToLeadingEdge(const engine::Rect& view,
                                  const engine::Rect& item) const override;
};

/// A vertical scroller whose list stands on the bottom, where a chat's newest message is.
class CarouselChatScroller : public CarouselVerticalScroller {
    ENGINE_TYPE(CarouselChatScroller, CarouselVerticalScroller)

private:
    void SetUpContent() override;
};

} // namespace Pennick::Gui
