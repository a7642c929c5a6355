/*
 * Shows a long list through a few views that are used again and again. Start installs the swap
 * handlers and builds the first views; after that the scroller asks for a swap when an end of the
 * content comes into sight, and shifts the content by the size it gets back. A swap takes a row of
 * views off one end, gives them new elements and puts them at the other. Views without an element
 * wait, deactivated, in a stack that backward swaps draw on first.
 */
#include "gui/carousel/carousel_base.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "utilities/pennick_log.h"

namespace Pennick::Gui {
namespace {

int CellsToARow(const engine::GridLayout& grid, const CarouselScroller& scroller) {
    if (grid.Constraint() != engine::GridConstraint::Flexible) {
        return grid.ConstraintCount();
    }
    constexpr float RoundingSlack = 0.01f;
    const int across = 1 - scroller.Axis();
    // A row of n cells has n - 1 gaps, so one more spacing makes the room n whole strides: a width
    // of 320 with cells of 100 and gaps of 10 gives 330 / 110 = 3. The slack keeps rounding from
    // turning that into 2.
    const float room = scroller.ViewRect().Size()[across] + grid.Spacing()[across] + RoundingSlack;
    const float stride = grid.CellSize()[across] + grid.Spacing()[across];
    return stride > 0 ? std::max(static_cast<int>(room / stride), 1) : 1;
}

} // namespace

CarouselBase::CarouselBase(CarouselScroller& scroller, std::optional<engine::Vec2> overrideSwapSize,
                           int extraRows)
    : _scroller(scroller),
      _containerSize(scroller.ViewRect().Size()[scroller.Axis()]),
      _overrideSwapSize(overrideSwapSize),
      _extraItemsCount(extraRows) {
    if (const auto* list = scroller.Content->GetComponent<engine::ListLayout>()) {
        _spacing = list->Spacing();
    } else if (const auto* grid = scroller.Content->GetComponent<engine::GridLayout>()) {
        _spacing = grid->Spacing()[scroller.Axis()];
        _rowMultiplier = CellsToARow(*grid, scroller);
    } else {
        throw std::invalid_argument(scroller.Content->Label() + " has no ListLayout or GridLayout");
    }
}

void CarouselBase::Start(bool isReversed, bool hasData, std::function<void()> callback,
                         std::optional<int> position) {
    _reverseItems = isReversed;
    // The handlers stay with the scroller; through the ref they report no swap once this object is
    // gone.
    const engine::Ref self = this;
    CarouselScroller::SwapHandler forward = [self] {
        return self ? self->SwapForward() : std::nullopt;
    };
    CarouselScroller::SwapHandler backward = [self] {
        return self ? self->SwapBackward() : std::nullopt;
    };
    // Reversed items lie in the opposite sibling order, so the end where the scroller asks for a
    // forward swap holds the lowest positions.
    if (isReversed) {
        std::swap(forward, backward);
    }
    _scroller->SetSwapHandlers(std::move(forward), std::move(backward));

    if (!hasData) {
        Utils::PennickLog::LogError("Null argument: data");
    } else if (DataCount() > 0) {
        const View first = InitItems(GetIndex(position.value_or(0)));
        if (position) {
            ScrollToView(first, std::move(callback));
        }
    }
}

void CarouselBase::ResetScroller() {
    _scroller->StopMovement();
    _scroller->Content->SetAnchoredPosition(engine::Vec2(0));
}

std::optional<int> CarouselBase::GetFirstIndex() const {
    const int position = _items.empty() ? NotFound : PositionOf(*_items.front());
    return position != NotFound ? std::optional(position) : std::nullopt;
}

void CarouselBase::Clear() {
    if (_scroller) {
        _scroller->SetSwapHandlers({}, {});
    }
    ClearItems();
}

void CarouselBase::ClearItems() {
    if (_scroller) {
        _scroller->Clear();
    }
    for (std::vector<View>* views : {&_items, &_extraItems}) {
        // Each list is emptied before its first Dispose, so code that runs from there finds no
        // half-disposed views in it.
        for (const View& view : std::exchange(*views, {})) {
            if (view) {
                view->Dispose();
            }
        }
    }
}

engine::RectTransform* CarouselBase::ScrollToView(const View& view,
                                                  std::function<void()> callback) {
    if (!view) {
        return nullptr;
    }
    _scroller->ScrollTo(view->Rect(), std::move(callback));
    return &view->Rect();
}

int CarouselBase::GetIndex(int index) const {
    // The remainder keeps the sign of the index: with 5 elements 7 gives 2, but -1 gives -1 and
    // needs 5 added to become 4.
    const int remainder = index % DataCount();
    return remainder < 0 ? remainder + DataCount() : remainder;
}

float CarouselBase::CalcSize() const {
    float size = 0;
    // The first view stands for its row: of 7 views, 3 to a row, views 0, 3 and 6 are measured and
    // two spacings added.
    for (int i = 0; i < LiveCount(); i += _rowMultiplier) {
        size += _items[i]->Rect().Size()[_scroller->Axis()] + (i > 0 ? _spacing : 0);
    }
    return size;
}

bool CarouselBase::ScrollVolumeFilled() const {
    return LiveCount() % _rowMultiplier == 0 && CalcSize() >= _containerSize;
}

bool CarouselBase::AdmitView(bool isExtra, int& extras) const {
    // Only extra views are counted. With one extra row of 3, the counts 0, 1 and 2 are admitted
    // and the next call ends the build.
    return !isExtra || extras++ < _extraItemsCount * _rowMultiplier;
}

CarouselBase::View CarouselBase::InitItems(int position) {
    if (_scroller->Looped) {
        return InitLoopedItems(position);
    }
    View first;
    int next = position;
    int previous = position - 1;
    int extras = 0;
    // Runs to the end of the data first and turns back if the view is not filled by then. With 10
    // elements, room for 3 and one extra view, position 8 gives 8, 9, 7 and the extra 6; position
    // 7 gives 7, 8, 9 and the extra view becomes a spare.
    while (LiveCount() < DataCount() && AdmitView(extras > 0 || ScrollVolumeFilled(), extras)) {
        const View view = CreateView();
        const bool hasTurnedBack = previous < position - 1;
        if (next < DataCount()) {
            AddAtEnd(view, next++);
        } else if (extras == 0 || hasTurnedBack) {
            AddAtFront(view, previous--);
        } else {
            KeepAsSpare(view);
        }
        first = first ? first : view;
    }
    return first;
}

CarouselBase::View CarouselBase::InitLoopedItems(int position) {
    View first;
    int next = position + 1;
    int previous = position;
    int extras = 0;
    // The first step shows the position itself, then the sides take turns: from 0 in 10 elements
    // come 0, 1, 9, 2, 8. The limit keeps an element from being shown twice.
    for (bool front = true; LiveCount() < DataCount(); front = !front) {
        // The extra rows begin at the end, so that as many views lie on each side of the first.
        if (!AdmitView(extras > 0 || (!front && ScrollVolumeFilled()), extras)) {
            break;
        }
        const View view = CreateView();
        if (front) {
            AddAtFront(view, previous--);
        } else {
            AddAtEnd(view, next++);
        }
        first = first ? first : view;
    }
    return first;
}

std::optional<engine::Vec2> CarouselBase::SwapForward() {
    if (_items.empty() || DataCount() == 0) {
        return std::nullopt;
    }
    int last = PositionOf(*_items.back());
    const auto hasNext = [&] { return _scroller->Looped || last < DataCount() - 1; };
    if (!hasNext()) {
        swapUpdate();
        swapEnd();
        return std::nullopt;
    }
    const engine::Vec2 size = SwapSize(_items.front());
    const auto rowEnd = _items.begin() + std::min(_rowMultiplier, LiveCount());
    _row.assign(_items.begin(), rowEnd);
    _items.erase(_items.begin(), rowEnd);
    for (const View& view : _row) {
        view->Clear();
    }
    // With 10 elements, 3 to a row and 8 last, the first view shows 9 and the other two become
    // spares. In a looped list AddAtEnd wraps a position past the end.
    for (const View& view : _row) {
        if (hasNext()) {
            AddAtEnd(view, ++last);
        } else {
            MoveAmongSiblings(view, Side::End);
            KeepAsSpare(view);
        }
    }
    swapUpdate();
    return size;
}

std::optional<engine::Vec2> CarouselBase::SwapBackward() {
    const std::optional<int> front = BeginBackwardSwap();
    if (!front) {
        return std::nullopt;
    }
    const std::vector<View>& row = TakeRowFromEnd();
    PlaceRowAtFront(row, *front);
    // A view that takes its size from its element has the new one only after layout.
    engine::Layout::RebuildNow(*_scroller->Content);
    const engine::Vec2 size = SwapSize(row.front());
    swapUpdate();
    return size;
}

std::optional<int> CarouselBase::BeginBackwardSwap() const {
    if (_items.empty() || DataCount() == 0) {
        return std::nullopt;
    }
    const int front = PositionOf(*_items.front());
    // This also catches NotFound when the list does not loop. A looped list goes on from 0 to -1,
    // which wraps to the last element.
    if (front <= 0 && !_scroller->Looped) {
        swapUpdate();
        return std::nullopt;
    }
    return front;
}

const std::vector<CarouselBase::View>& CarouselBase::TakeRowFromEnd() {
    _row.clear();
    while (std::ssize(_row) < _rowMultiplier && !(_extraItems.empty() && _items.empty())) {
        // Spares go first: if the last row has one live view and two spares, those three are taken
        // together and whole rows remain. Spares show nothing, so only live views need clearing.
        const bool isLive = _extraItems.empty();
        std::vector<View>& source = isLive ? _items : _extraItems;
        _row.push_back(source.back());
        source.pop_back();
        if (isLive) {
            _row.back()->Clear();
        }
    }
    return _row;
}

void CarouselBase::PlaceRowAtFront(const std::vector<View>& row, int front) {
    // Positions run downwards: from front 2, a row of three shows 1 and 0, and its last view
    // becomes a spare. After BeginBackwardSwap the first view gets an element, so SwapBackward can
    // measure it.
    for (const View& view : row) {
        if (front > 0 || _scroller->Looped) {
            view->Rect().GetSceneObject().SetActive(true);
            AddAtFront(view, --front);
        } else {
            MoveAmongSiblings(view, Side::Front);
            KeepAsSpare(view);
        }
    }
}

engine::Vec2 CarouselBase::SwapSize(const View& view) const {
    return _overrideSwapSize.value_or(view->Rect().Size()) + _spacing;
}

void CarouselBase::AddAtFront(const View& view, int position) {
    MoveAmongSiblings(view, Side::Front);
    _items.insert(_items.begin(), view);
    Show(*view, GetIndex(position));
}

void CarouselBase::AddAtEnd(const View& view, int position) {
    MoveAmongSiblings(view, Side::End);
    _items.push_back(view);
    Show(*view, GetIndex(position));
}

void CarouselBase::MoveAmongSiblings(const View& view, Side side) const {
    // When reversed, the front view is the last sibling, while the order in `_items` stays the
    // same.
    if ((side == Side::Front) != _reverseItems) {
        view->Rect().SetAsFirstSibling();
    } else {
        view->Rect().SetAsLastSibling();
    }
}

void CarouselBase::KeepAsSpare(const View& view) {
    _extraItems.push_back(view);
    view->Rect().GetSceneObject().SetActive(false);
}

} // namespace Pennick::Gui
