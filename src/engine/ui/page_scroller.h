#pragma once

#include <optional>

#include "engine/reactive/event.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/rect_transform.h"
#include "engine/ui/pointer.h"

namespace engine {

/// Shows the children of its content as pages side by side, each as wide as the content's parent,
/// and snaps to a whole page after a swipe. The toggles among the children of its pagination show
/// the current page and turn to theirs when tapped. It runs on real time. A copy of its object
/// shows the same page, at rest.
class PageScroller : public Behaviour, public DragHandler, public WheelHandler {
    ENGINE_TYPE(PageScroller, Behaviour)

public:
    static void Describe(TypeBuilder<PageScroller>& type);

    int PageCount() const;
    /// The page at rest or being snapped to, from 0.
    int CurrentPage() const { return _currentPage; }
    /// Slides to the page, or to the nearest one that exists.
    void GoToPage(int page);
    /// Raised with the new page whenever CurrentPage changes.
    Event<int> PageChanged;

    /// Whether fingers and the wheel turn pages; on at first.
    bool IsScrollingEnabled() const { return _scrollingEnabled; }
    void SetScrollingEnabled(bool enabled) { _scrollingEnabled = enabled; }

    /// Takes up the present pages and toggles, and lays them out at once, also while inactive.
    void UpdateLayout();

    void OnDragBegin(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnDragEnd(const PointerEvent& event) override;
    void OnWheel(const PointerEvent& event) override;

protected:
    void OnEnabled() override;
    void OnFrame() override;
    void CopyStateFrom(const Component& original, const CopyMap& copies) override;

private:
    struct Drag {
        int finger;
        float startX;
        float startPosition;
    };

    const RectTransform& Viewport() const;
    float PageStride() const;
    void BindToggles();
    void ShowPageOnToggles();
    void SetPosition(float pages);

    Ref<RectTransform> _content;
    Ref<RectTransform> _pagination;
    float _pageSpacing = 0;
    float _snapSeconds = 0.1f;
    bool _scrollingEnabled = true;

    int _currentPage = 0;
    /// In pages, and pages a second.
    float _position = 0;
    float _speed = 0;
    float _lastPosition = 0;
    float _laidOutWidth = 0;
    std::optional<Drag> _drag;
    SubscriptionGroup _toggleBindings;
};

} // namespace engine
