/*
 * Slides a row of pages by moving their content sideways, with the position counted in pages. A
 * drag moves the position directly, and its release picks a page through GoToPage, as do the wheel
 * and the toggles. OnFrame then eases the position towards the current page, starting from the
 * speed measured during the drag. UpdateLayout sets the page width on which all of this rests.
 */
#include "engine/ui/page_scroller.h"

#include <cmath>
#include <utility>

#include "engine/assets/fields.h"
#include "engine/math/scalar.h"
#include "engine/ui/layout.h"
#include "engine/ui/toggle.h"

namespace engine {
namespace {

/// A release at this many pages a second turns the page however short the swipe was.
constexpr float FlickSpeed = 0.6f;
/// A slower swipe must cover this share of a page.
constexpr float TurningDistance = 0.3f;
/// How much of the finger's movement the pages follow beyond the first and the last.
constexpr float OverscrollGive = 0.3f;
/// Per second: how quickly the measured speed follows the finger's.
constexpr float SpeedResponse = 20;
/// In pages.
constexpr float RestDistance = 0.0005f;

} // namespace

void PageScroller::Describe(TypeBuilder<PageScroller>& type) {
    type.RequiredField("content", &PageScroller::_content)
        .Field("pagination", &PageScroller::_pagination)
        .Field("pageSpacing", &PageScroller::_pageSpacing)
        // At 0 it snaps at once: the smoothing takes the shortest time that it can.
        .Field("snapSeconds", &PageScroller::_snapSeconds, AtLeast(0))
        .Field("scrollingEnabled", &PageScroller::_scrollingEnabled);
}

int PageScroller::PageCount() const {
    return _content->ChildCount();
}

void PageScroller::GoToPage(int page) {
    // Zero is applied last, so empty content gives page 0 and not -1.
    page = glm::max(0, glm::min(page, PageCount() - 1));
    const bool changed = std::exchange(_currentPage, page) != page;
    // Done after the page is stored, so the toggles' own changes agree with it and don't call back
    // here. It also runs when the page stays the same, to switch a tapped current toggle on again.
    ShowPageOnToggles();
    if (changed) {
        PageChanged(page);
    }
}

void PageScroller::UpdateLayout() {
    // Stored first because PageStride, used for each page below, depends on it.
    _laidOutWidth = Viewport().Size().x;
    _content->Stretch(Vec4(0));
    for (int i = 0; i < PageCount(); ++i) {
        if (auto* page = As<RectTransform>(&_content->Child(i))) {
            const float height = page->Size().y;
            page->SetAnchor({0, 1});
            page->SetPivot({0, 1});
            page->SetSizeDelta({_laidOutWidth, height});
            page->SetAnchoredPosition({i * PageStride(), 0});
        }
    }
    Layout::RebuildNow(*_content);
    BindToggles();
    // Brings the page back into range if pages have gone, and may raise PageChanged.
    GoToPage(_currentPage);
    // Ends any swipe and slide, so the content jumps to its page.
    _drag.reset();
    _speed = 0;
    SetPosition(_currentPage);
}

void PageScroller::OnDragBegin(const PointerEvent& event) {
    // The first finger keeps the drag until it ends. A stride above 0 is needed because OnDrag
    // divides by it.
    if (_scrollingEnabled && !_drag && PageStride() > 0) {
        _drag = {event.finger, ScreenToLocal(Viewport(), event.pressPosition).x, _position};
        _lastPosition = _position;
        _speed = 0;
    }
}

void PageScroller::OnDrag(const PointerEvent& event) {
    if (!_drag || _drag->finger != event.finger) {
        return;
    }
    const float travel = ScreenToLocal(Viewport(), event.position).x - _drag->startX;
    // Moving left turns forward: with a stride of 300, a travel of -150 from page 1 gives 1.5.
    const float wanted = _drag->startPosition - travel / PageStride();
    // Within the range both ends of the blend are equal and the pages follow fully. With three
    // pages, a wanted 2.5 is held back to 2 + 0.5 * 0.3 = 2.15.
    SetPosition(Lerp(Clamp(wanted, 0.0f, PageCount() - 1.0f), wanted, OverscrollGive));
}

void PageScroller::OnDragEnd(const PointerEvent& event) {
    if (!_drag || _drag->finger != event.finger) {
        return;
    }
    const float travel = _position - _drag->startPosition;
    _drag.reset();
    float page = std::round(_position);
    if (std::abs(_speed) >= FlickSpeed) {
        // A flick from page 1 released at 1.1 goes on to 2. Past either end this may name a
        // missing page, which GoToPage clamps.
        page = _speed > 0 ? std::ceil(_position) : std::floor(_position);
    } else if (page == _currentPage && std::abs(travel) >= TurningDistance) {
        page = travel > 0 ? std::ceil(_position) : std::floor(_position);
    }
    GoToPage(static_cast<int>(page));
}

void PageScroller::OnWheel(const PointerEvent& event) {
    if (_scrollingEnabled && !_drag) {
        // Only the sign counts, so one event turns at most one page.
        GoToPage(_currentPage + static_cast<int>(glm::sign(event.wheel.x - event.wheel.y)));
    }
}

void PageScroller::CopyStateFrom(const Component& original, const CopyMap& /*copies*/) {
    // The position needs no copying, as UpdateLayout sets it from the page when the copy is
    // enabled.
    _currentPage = static_cast<const PageScroller&>(original)._currentPage;
}

void PageScroller::OnEnabled() {
    UpdateLayout();
}

void PageScroller::OnFrame() {
    if (Viewport().Size().x != _laidOutWidth) {
        UpdateLayout();
    }
    const float seconds = Time::UnscaledDelta();
    // The speed below is a division by this time.
    if (seconds <= 0) {
        return;
    }
    if (_drag) {
        const float moved = _position - std::exchange(_lastPosition, _position);
        // At 0.01 seconds a frame, the speed closes a fifth of the gap each time. A finger held
        // still lets it fade, so letting go after a pause is no flick.
        _speed = Lerp(_speed, moved / seconds, SpeedResponse * seconds);
    } else if (_position != _currentPage) {
        const float next = SmoothDamp(_position, _currentPage, _speed, _snapSeconds, seconds);
        // Landing exactly on the page ends the slide, since the test above then fails.
        SetPosition(std::abs(next - _currentPage) < RestDistance ? _currentPage : next);
    }
}

const RectTransform& PageScroller::Viewport() const {
    const auto* viewport = As<RectTransform>(_content->Parent());
    if (viewport == nullptr) {
        throw std::logic_error("a page scroller's content needs a parent with a \"rect\"");
    }
    return *viewport;
}

float PageScroller::PageStride() const {
    return _laidOutWidth + _pageSpacing;
}

void PageScroller::BindToggles() {
    // Drops the earlier bindings, so that a repeated layout doesn't subscribe twice.
    _toggleBindings.Clear();
    // A toggle's page is its child index, and children without a toggle count as well.
    for (int i = 0; _pagination && i < _pagination->ChildCount(); ++i) {
        if (const auto* toggle = _pagination->Child(i).GetComponent<Toggle>()) {
            // A toggle that disagrees with the page was tapped; the current one is switched back.
            toggle->Values()
                .Skip(1)
                .Where([this, i](bool on) { return on != (i == _currentPage); })
                .Subscribe([this, i] { GoToPage(i); })
                .AddTo(_toggleBindings);
        }
    }
}

void PageScroller::ShowPageOnToggles() {
    for (int i = 0; _pagination && i < _pagination->ChildCount(); ++i) {
        if (auto* toggle = _pagination->Child(i).GetComponent<Toggle>()) {
            toggle->SetOn(i == _currentPage);
        }
    }
}

void PageScroller::SetPosition(float pages) {
    _position = pages;
    // Higher positions move the content left: 1.5 pages at a stride of 320 put it at -480.
    _content->SetAnchoredPosition({-pages * PageStride(), 0});
}

} // namespace engine
