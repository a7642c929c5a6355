/*
 * Shows a connection indicator whose icon is animated by hand, frame by frame. ConnectionElement
 * sets the caption and passes a change of visibility on to ConnectingIcon, which notes the start
 * time. From then on each alpha is worked out from the time since that start, so no progress is
 * stored between frames.
 */
#include "gui/toasts/connection_element.h"

#include "engine/assets/fields.h"
#include "engine/core/time.h"
#include "engine/math/scalar.h"

namespace Pennick::Gui::Controllers {

void ConnectingIcon::Describe(engine::TypeBuilder<ConnectingIcon>& type) {
    type.RequiredField("radioIcon", &ConnectingIcon::_radioIcon)
        .Field("waveIcons", &ConnectingIcon::_waveIcons)
        // Times: 0 shows at once, and a time below it means nothing; a wave's age is wrapped by its
        // period, which must be above 0.
        .Field("radioDelay", &ConnectingIcon::_radioDelay, engine::AtLeast(0))
        .Field("radioFadeInTime", &ConnectingIcon::_radioFadeInTime, engine::AtLeast(0))
        .Field("waveFadeTime", &ConnectingIcon::_waveFadeTime, engine::AtLeast(0))
        .Field("waveStayTime", &ConnectingIcon::_waveStayTime, engine::AtLeast(0))
        .Field("waveFullPeriod", &ConnectingIcon::_waveFullPeriod, engine::Above(0))
        .Field("waveDelays", &ConnectingIcon::_waveDelays, engine::AtLeast(0));
}

void ConnectingIcon::Validate() {
    // OnFrame uses the index of a wave for its delay too, so the lists must match in length.
    if (_waveDelays.size() != _waveIcons.size()) {
        throw engine::FieldError("waveDelays", "needs one entry for each wave");
    }
}

void ConnectingIcon::Show(bool show) {
    if (show == GetSceneObject().IsActiveInHierarchy()) {
        return;
    }
    GetSceneObject().SetActive(show);
    _startTime = show ? std::optional(engine::Time::Now()) : std::nullopt;
    // OnFrame leaves the icons alone until their delays have passed, so alphas from an earlier
    // showing would stay visible without this reset.
    if (show) {
        _radioIcon->SetAlpha(0);
        for (const auto& wave : _waveIcons) {
            wave->SetAlpha(0);
        }
    }
}

void ConnectingIcon::OnFrame() {
    if (!_startTime) {
        return;
    }
    // The difference is taken in double and narrowed afterwards, which keeps short times exact
    // late in a long session.
    const float sinceRadio = static_cast<float>(engine::Time::Now() - *_startTime) - _radioDelay;
    // With a fade time of 0 this branch is left as soon as the delay is over, so the division
    // below never meets a zero.
    if (sinceRadio < _radioFadeInTime) {
        if (sinceRadio >= 0) {
            _radioIcon->SetAlpha(sinceRadio / _radioFadeInTime);
        }
        return;
    }
    _radioIcon->SetAlpha(1);
    for (std::size_t i = 0; i < _waveIcons.size(); ++i) {
        if (const float age = sinceRadio - _radioFadeInTime - _waveDelays[i]; age > 0) {
            _waveIcons[i]->SetAlpha(WaveAlpha(engine::Repeat(age, _waveFullPeriod)));
        }
    }
}

// A wave fades in, stays, fades out and is then dark for the rest of its period. With a fade of
// 0.5 and a stay of 1, the end is 2: age 0.25 gives 0.5, age 1 gives 1, age 1.75 gives 0.5. With a
// fade of 0 neither division is reached.
float ConnectingIcon::WaveAlpha(float age) const {
    const float end = 2 * _waveFadeTime + _waveStayTime;
    if (age < _waveFadeTime) {
        return age / _waveFadeTime;
    }
    if (age < _waveFadeTime + _waveStayTime) {
        return 1;
    }
    return age < end ? (end - age) / _waveFadeTime : 0;
}

void ConnectionElement::Describe(engine::TypeBuilder<ConnectionElement>& type) {
    type.RequiredField("label", &ConnectionElement::_label)
        .RequiredField("connectingIcon", &ConnectionElement::_connectingIcon);
}

void ConnectionElement::Show(bool show, const std::string& text) {
    _label->SetText(text);
    if (show != GetSceneObject().IsActiveInHierarchy()) {
        // The icon goes first because its Show compares with the active state in the hierarchy.
        // Were it below this object and switched second, it could already count as shown or hidden
        // and skip its start time.
        _connectingIcon->Show(show);
        GetSceneObject().SetActive(show);
    }
}

} // namespace Pennick::Gui::Controllers
