#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "gui/carousel/carousel_item.h"
#include "gui/carousel/carousel_scroller.h"

namespace Pennick::Gui {

/// The part of a Carousel that deals in positions and views, whatever its elements are. The live
/// views show consecutive positions; the front one shows the lowest.
class CarouselBase : public engine::Object {
public:
    /// After every attempt at a swap that found live views.
    engine::Event<> swapUpdate;
    /// When a forward swap finds the end of data that does not loop.
    engine::Event<> swapEnd;

    /// Stops the scroller and puts its content back at its anchor.
    void ResetScroller();
    /// The position of the front view's element; nothing without one, or if it has left the list.
    std::optional<int> GetFirstIndex() const;
    /// Leaves the scroller, removes the content's children and disposes the views.
    void Clear();

    /// Moves a row from the front to the end, to show the next elements. Gives the size of the row
    /// with its spacing, by which the scroller shifts the content; nothing if there was no swap.
    std::optional<engine::Vec2> SwapForward();
    /// The same from the end to the front.
    virtual std::optional<engine::Vec2> SwapBackward();

protected:
    using View = engine::Ref<ICarouselItemBase>;

    static constexpr int NotFound = -1;

    /// Throws std::invalid_argument when the content has neither a list nor a grid layout.
    CarouselBase(CarouselScroller& scroller, std::optional<engine::Vec2> overrideSwapSize,
                 int extraRows);

    virtual int DataCount() const = 0;
    /// Of the view's element, or NotFound.
    virtual int PositionOf(const ICarouselItemBase& view) const = 0;
    virtual void Show(ICarouselItemBase& view, int position) = 0;
    virtual ICarouselItemBase& CreateView() = 0;

    CarouselScroller& Scroller() const { return *_scroller; }
    /// From the front to the end.
    const std::vector<View>& Items() const { return _items; }
    float ContainerSize() const { return _containerSize; }
    /// The length of the live rows, with the spacing between them.
    float CalcSize() const;
    /// Wraps any number into the list, which must not be empty.
    int GetIndex(int index) const;

    /// Installs the swap handlers and builds the views; see Carousel::Init.
    void Start(bool isReversed, bool hasData, std::function<void()> callback,
               std::optional<int> position);
    /// Builds views from `position` on, without scrolling, and gives the one that shows it.
    View InitItems(int position);
    void ClearItems();
    /// Has the scroller bring the view in, and gives its rectangle.
    engine::RectTransform* ScrollToView(const View& view, std::function<void()> callback);
    void AddAtFront(const View& view, int position);

    /// The steps of a backward swap. The first gives the front position if there is anything before
    /// it, and otherwise reports the attempt.
    std::optional<int> BeginBackwardSwap() const;
    /// Up to a row of spares and last views. Valid until the next row is taken.
    const std::vector<View>& TakeRowFromEnd();
    /// Puts the row before the position `front`; views for which there is no element become spares.
    void PlaceRowAtFront(const std::vector<View>& row, int front);
    engine::Vec2 SwapSize(const View& view) const;

private:
    enum class Side { Front, End };

    int LiveCount() const { return static_cast<int>(_items.size()); }
    bool ScrollVolumeFilled() const;
    View InitLoopedItems(int position);
    /// Whether a build may make one more view; counts it in `extras` if it is beyond the need.
    bool AdmitView(bool isExtra, int& extras) const;
    void AddAtEnd(const View& view, int position);
    void MoveAmongSiblings(const View& view, Side side) const;
    void KeepAsSpare(const View& view);

    engine::Ref<CarouselScroller> _scroller;
    std::vector<View> _items;
    /// A stack of deactivated views, for backward swaps.
    std::vector<View> _extraItems;
    /// The views in transit during a swap.
    std::vector<View> _row;
    float _containerSize;
    float _spacing = 0;
    /// Views to a row.
    int _rowMultiplier = 1;
    bool _reverseItems = false;
    std::optional<engine::Vec2> _overrideSwapSize;
    /// Rows beyond those that fill the view.
    int _extraItemsCount;
};

} // namespace Pennick::Gui
