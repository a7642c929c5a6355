#pragma once

#include "engine/reactive/event.h"
#include "engine/ui/control.h"

namespace engine {

/// A handle that slides within its parent's rectangle, by finger or by code.
class Scrollbar : public Control, public DragHandler {
    ENGINE_TYPE(Scrollbar, Control)

public:
    static void Describe(TypeBuilder<Scrollbar>& type);

    /// 0 at the left or the bottom, 1 at the other end. Code may set it beyond those, as an
    /// overstretched view does; the handle then stays at the end.
    float Value() const { return _value; }
    /// Notifies only on a change.
    void SetValue(float value);
    Event<float> OnValueChanged;

    /// The handle's share of the track, from 0 to 1.
    float Size() const { return _size; }
    void SetSize(float size);

    void OnPointerDown(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;

protected:
    void OnEnabled() override;

private:
    int Axis() const { return _vertical ? 1 : 0; }
    float HandleStart() const;
    /// A screen point as a fraction of the track.
    float AlongTrack(const Vec2& screenPoint) const;
    void PlaceHandle();

    Ref<RectTransform> _handle;
    bool _vertical = false;
    float _value = 0;
    float _size = 0.2f;
    /// From the handle's start to the finger, as a fraction of the track.
    float _grip = 0;
};

} // namespace engine
