#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/scene/behaviour.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/text.h"

namespace Pennick::Gui::Controllers {

/// A radio that fades in, and then sends out waves. All times are seconds of game time.
class ConnectingIcon : public engine::Behaviour {
    ENGINE_TYPE(ConnectingIcon, engine::Behaviour)

public:
    static void Describe(engine::TypeBuilder<ConnectingIcon>& type);

    /// Showing an icon that is showing does nothing.
    void Show(bool show);

private:
    void Validate() override;
    void OnFrame() override;
    float WaveAlpha(float age) const;

    engine::Ref<engine::CanvasGroup> _radioIcon;
    std::vector<engine::Ref<engine::CanvasGroup>> _waveIcons;
    float _radioDelay = 0;
    float _radioFadeInTime = 0;
    float _waveFadeTime = 0;
    float _waveStayTime = 0;
    float _waveFullPeriod = 1;
    /// One for each wave.
    std::vector<float> _waveDelays;
    /// Nothing while hidden.
    std::optional<double> _startTime;
};

/// The connection indicator: an icon and a caption.
class ConnectionElement : public engine::Behaviour {
    ENGINE_TYPE(ConnectionElement, engine::Behaviour)

public:
    static void Describe(engine::TypeBuilder<ConnectionElement>& type);

    void Show(bool show, const std::string& text);

private:
    engine::Ref<engine::TextGraphic> _label;
    engine::Ref<ConnectingIcon> _connectingIcon;
};

} // namespace Pennick::Gui::Controllers
