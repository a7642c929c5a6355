#include "utilities/gentle_animation.h"

#include <utility>

#include "engine/core/time.h"
#include "utilities/animation_extensions.h"
#include "utilities/pennick_log.h"

namespace Pennick::Utils {
namespace {

/// Just below a thirtieth, so that a whole number of thirtieths gives exactly that many steps.
constexpr float FrameSeconds = 0.033333331f;

} // namespace

void GentleAnimation::Play(std::string_view clipName, Callback onFinish) {
    Begin(_animation ? _animation->FindState(clipName) : nullptr, std::move(onFinish));
}

void GentleAnimation::PlayClipByIndex(int index, Callback onFinish) {
    Begin(_animation ? AnimationExtensions::GetClipByIndex(*_animation, index) : nullptr,
          std::move(onFinish));
}

void GentleAnimation::SetOnPercentPlayed(Callback callback, float value) {
    _onPercentPlayed = std::move(callback);
    _onPercentPlayedValue = value;
}

void GentleAnimation::Stop() {
    _clipName.reset();
    _onFinish = nullptr;
    _onPercentPlayed = nullptr;
}

void GentleAnimation::Dispose() {
    Stop();
    _currentFrame = 0;
    _changeFrameDuration = 0;
    _onPercentPlayedValue = 0;
}

void GentleAnimation::Begin(const engine::ClipState* state, Callback onFinish) {
    if (state == nullptr) {
        if (onFinish) {
            onFinish(std::nullopt);
        }
        return;
    }
    _clipName = state->Name();
    _currentFrame = 0;
    _framesCount = static_cast<int>(state->Length() / FrameSeconds);
    _changeFrameDuration = FrameSeconds;
    _onFinish = std::move(onFinish);
    SampleAnimFrame();
}

void GentleAnimation::OnFrame() {
    if (!_clipName || !_animation) {
        return;
    }
    _changeFrameDuration -= engine::Time::UnscaledDelta();
    if (_changeFrameDuration > engine::Time::SmoothDelta() / 2) {
        return;
    }
    _changeFrameDuration = FrameSeconds;
    if (++_currentFrame > _framesCount) {
        // Idle before the callback, which may start the next clip.
        const std::optional<std::string> finished = std::exchange(_clipName, std::nullopt);
        if (const Callback onFinish = std::exchange(_onFinish, nullptr)) {
            onFinish(finished);
        }
        return;
    }
    SampleAnimFrame();
    if (_onPercentPlayed && PlayedFraction() >= _onPercentPlayedValue) {
        std::exchange(_onPercentPlayed, nullptr)(std::optional(_clipName));
    }
}

void GentleAnimation::SampleAnimFrame() {
    engine::ClipState* state =
        _clipName && _animation ? _animation->FindState(*_clipName) : nullptr;
    if (state == nullptr) {
        PennickLog::LogWarning("Call SampleAnimFrame before initialization");
        return;
    }
    state->SetNormalizedTime(PlayedFraction());
    state->SetEnabled(true);
    state->SetWeight(1);
    _animation->Sample();
    state->SetEnabled(false);
}

float GentleAnimation::PlayedFraction() const {
    return _framesCount > 0 ? static_cast<float>(_currentFrame) / static_cast<float>(_framesCount)
                            : 1;
}

} // namespace Pennick::Utils
