#pragma once

namespace engine {
class RectTransform;
} // namespace engine

namespace Pennick::Gui {

/// The part of a carousel's view that does not depend on the kind of its elements.
class ICarouselItemBase {
public:
    /// The view's object, a child of the scroller's content.
    virtual engine::RectTransform& Rect() const = 0;
    /// Drops what the view shows, before it is used for another element.
    virtual void Clear() = 0;
    /// The carousel is done with the view.
    virtual void Dispose() = 0;

protected:
    ~ICarouselItemBase() = default;
};

/// What a component implements to be a view of a Carousel.
template <class TData>
class ICarouselItem : public ICarouselItemBase {
public:
    /// The element shown. The carousel finds its views and their positions through it.
    virtual const TData& Data() const = 0;
    virtual void SetData(TData data) = 0;
    /// Shows the element, which Data gives from then on.
    virtual void Init(TData data) = 0;

protected:
    ~ICarouselItem() = default;
};

template <class TData>
class ICarouselFactory {
public:
    virtual ~ICarouselFactory() = default;

    /// A new view, whose object is an active child of `parent`.
    virtual ICarouselItem<TData>& Create(engine::RectTransform& parent) = 0;
};

} // namespace Pennick::Gui
