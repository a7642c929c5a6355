#pragma once

#include <stdexcept>

#include "gui/carousel/carousel.h"

namespace Pennick::Gui {

/// A carousel for a history of messages of differing heights, the newest at position 0. It is
/// meant to be reversed, over a CarouselChatScroller. Each view has a LayoutElement whose minimum
/// height is its message's height.
template <std::equality_comparable TData>
class ChatCarousel : public Carousel<TData> {
    using Base = Carousel<TData>;
    using View = typename Base::View;

public:
    using Base::Base;

    /// Makes the message the newest. It comes into view if the newest so far was at the front;
    /// somebody who is reading older messages is left where they are.
    void InsertNewMessage(TData itemData) {
        const std::optional<int> front = this->GetFirstIndex();
        const bool viewsAreCurrent =
            front && this->PositionOf(*this->Items().back()) != Base::NotFound;
        const bool hasViewToSpare = this->CalcSize() - ExtraItemWidth >= this->ContainerSize();
        this->_data->insert(this->_data->begin(), std::move(itemData));

        if (!viewsAreCurrent) {
            this->ClearItems();
            this->InitItems(0);
        } else if (*front > 0) {
            ShowFrom(*front + 1);
        } else {
            if (!hasViewToSpare) {
                this->AddAtFront(this->CreateView(), 0);
            }
            ShowFrom(0);
        }
    }

    /// Replaces a message, in its view too. Does nothing if it is not in the history.
    void UpdateData(TData oldData, TData newData) {
        if (this->IndexOf(oldData) != Base::NotFound) {
            this->ReplaceData(std::move(oldData), std::move(newData));
        }
    }

    /// Binds another list and leaves the views as they are. Throws std::invalid_argument for null.
    void UpdateDataHistory(typename Base::DataList newData) {
        if (!newData) {
            throw std::invalid_argument("Null argument: newData");
        }
        this->_data = std::move(newData);
    }

    /// The front view's message.
    std::optional<TData> GetFirstVisibleElement() const {
        if (this->Items().empty()) {
            return std::nullopt;
        }
        return Base::AsItem(this->Items().front()).Data();
    }

    /// Swaps forward without shifting the content.
    void SkipItem() { this->SwapForward(); }

    /// Gives the size that the row had before, and itself moves the content by the difference to
    /// the row's new height, which its rectangles get only at the next layout.
    std::optional<engine::Vec2> SwapBackward() override {
        const std::optional<int> front = this->BeginBackwardSwap();
        if (!front) {
            return std::nullopt;
        }
        const std::vector<View>& row = this->TakeRowFromEnd();
        const engine::Vec2 size = this->SwapSize(row.front());
        const float takenHeight = MinHeight(row.back());
        this->PlaceRowAtFront(row, *front);
        const float placedHeight = MinHeight(this->Items().front());
        const engine::Ref content = this->Scroller().Content;
        this->swapUpdate();
        content->SetAnchoredPosition(content->AnchoredPosition() +
                                     engine::Vec2(0, takenHeight - placedHeight));
        return size;
    }

private:
    /// By how many units the views must exceed the scroller before a new message reuses one.
    static constexpr float ExtraItemWidth = 400;

    static float MinHeight(const View& view) {
        const engine::RectTransform& rect = view->Rect();
        const auto* element = rect.GetComponent<engine::LayoutElement>();
        return element != nullptr ? element->minHeight.value_or(0) : 0;
    }

    /// Gives the live views consecutive messages, touching only those that show another.
    void ShowFrom(int position) {
        for (const View& view : this->Items()) {
            const int index = this->GetIndex(position++);
            if (Base::AsItem(view).Data() != (*this->_data)[index]) {
                this->Show(*view, index);
            }
        }
    }
};

} // namespace Pennick::Gui
