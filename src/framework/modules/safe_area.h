#pragma once

#include "engine/async/task.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/rect_transform.h"

namespace Tarnwick::Common::Modules::UI {

/// Anchors its panel to the screen's safe area, once, at the end of its first frame. The panel's
/// parent should fill the screen. An object without a RectTransform is destroyed.
class SafeArea : public engine::Behaviour {
    ENGINE_TYPE(SafeArea, engine::Behaviour)

public:
    /// As it was applied, in screen pixels.
    const engine::Rect& SafeAreaRect() const { return _safeAreaRect; }

private:
    void OnCreated() override;
    void OnFirstFrame() override;
    engine::Task<> ApplyAtEndOfFrame();

    engine::Ref<engine::RectTransform> _panel;
    engine::Rect _safeAreaRect;
};

} // namespace Tarnwick::Common::Modules::UI
