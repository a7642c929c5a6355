#pragma once

#include <algorithm>
#include <concepts>
#include <memory>

#include "gui/carousel/carousel_base.h"

namespace Pennick::Gui {

/// Shows a list or a grid of any length in a scroller with only as many views as fill it, plus a
/// few rows: a row that scrolls out at one end is used again at the other. A screen keeps it as a
/// member. Elements are told apart by equality, so no two of a list should be equal.
template <std::equality_comparable TData>
class Carousel : public CarouselBase {
public:
    using Item = ICarouselItem<TData>;
    /// Shared with the caller, who may go on changing it.
    using DataList = std::shared_ptr<std::vector<TData>>;

    /// Measures the view, once. `environmentInitializer` may be empty, and gets each new view
    /// before it has an element. `overrideSwapSize` stands in for the views' own size in swaps.
    Carousel(CarouselScroller& scroller, std::shared_ptr<ICarouselFactory<TData>> itemFactory,
             std::function<void(Item&)> environmentInitializer,
             std::optional<engine::Vec2> overrideSwapSize, int extraRows)
        : CarouselBase(scroller, overrideSwapSize, extraRows),
          _itemFactory(std::move(itemFactory)),
          _environmentInitializer(std::move(environmentInitializer)) {}

    /// Binds the list and builds its views; call Clear before binding another. With a `position`
    /// it builds around that element, scrolls to it and then calls `callback`. A reversed carousel
    /// shows its first element at the right or the bottom. A null list is logged as an error.
    void Init(DataList data, bool isReversed = false, std::function<void()> callback = {},
              std::optional<int> position = {}) {
        const bool hasData = data != nullptr;
        if (hasData) {
            _data = std::move(data);
        }
        Start(isReversed, hasData, std::move(callback), position);
    }

    /// Scrolls to an element at the end of the frame, building the views anew if none shows it,
    /// and gives its view's rectangle. Null, and no callback, if it is not in the list.
    engine::RectTransform* ScrollTo(TData data, std::function<void()> callback = {}) {
        if (Item* view = FindView(data)) {
            return ScrollToView(view, std::move(callback));
        }
        const int position = IndexOf(data);
        if (position == NotFound) {
            return nullptr;
        }
        ClearItems();
        return ScrollToView(InitItems(position), std::move(callback));
    }

    /// In the list and in the view that shows it, as far as they have `oldData`.
    void ReplaceData(TData oldData, TData newData) {
        if (const int position = IndexOf(oldData); position != NotFound) {
            (*_data)[position] = newData;
        }
        if (Item* view = FindView(oldData)) {
            view->Init(std::move(newData));
        }
    }

    /// Has every live view show its element afresh.
    void UpdateCurrentItems() {
        for (const View& view : Items()) {
            Item& item = AsItem(view);
            Refresh(item, item.Data());
        }
    }

    /// The same for the view of one element, if it has one.
    void UpdateItem(TData itemData) {
        if (Item* view = FindView(itemData)) {
            Refresh(*view, std::move(itemData));
        }
    }

protected:
    static Item& AsItem(const View& view) { return static_cast<Item&>(*view); }

    int IndexOf(const TData& data) const {
        const auto found = std::find(_data->begin(), _data->end(), data);
        return found != _data->end() ? static_cast<int>(found - _data->begin()) : NotFound;
    }

    int DataCount() const final { return static_cast<int>(_data->size()); }

    int PositionOf(const ICarouselItemBase& view) const final {
        return IndexOf(static_cast<const Item&>(view).Data());
    }

    void Show(ICarouselItemBase& view, int position) final {
        static_cast<Item&>(view).Init((*_data)[position]);
    }

    ICarouselItemBase& CreateView() final {
        Item& view = _itemFactory->Create(*Scroller().Content);
        if (_environmentInitializer) {
            _environmentInitializer(view);
        }
        return view;
    }

    /// Never null.
    DataList _data = std::make_shared<std::vector<TData>>();

private:
    /// `data` is a copy, since clearing may reset the view's own.
    static void Refresh(Item& view, TData data) {
        view.Clear();
        view.Init(std::move(data));
    }

    Item* FindView(const TData& data) const {
        for (const View& view : Items()) {
            if (AsItem(view).Data() == data) {
                return &AsItem(view);
            }
        }
        return nullptr;
    }

    std::shared_ptr<ICarouselFactory<TData>> _itemFactory;
    std::function<void(Item&)> _environmentInitializer;
};

} // namespace Pennick::Gui
