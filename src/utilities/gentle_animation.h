#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/animation/clip_player.h"
#include "engine/scene/behaviour.h"
#include "utilities/poolable.h"

namespace Pennick::Utils {

/// Plays one clip of the ClipPlayer on its object by posing it frame by frame, thirty to a second
/// of real time and never skipping one, so that it also plays while the time scale is zero.
class GentleAnimation : public engine::Behaviour, public Gui::GuiPool::IPoolable {
    ENGINE_TYPE(GentleAnimation, engine::Behaviour)

public:
    /// Gets the clip's name, or nothing when there is no such clip.
    using Callback = std::function<void(const std::optional<std::string>& clipName)>;

    /// Both replace a clip that is playing, whose callback then never runs. For a clip that does
    /// not exist they only call `onFinish`.
    void Play(std::string_view clipName, Callback onFinish);
    void PlayClipByIndex(int index, Callback onFinish);
    /// Calls back once, when a clip has played this fraction. It outlasts the start of a clip.
    void SetOnPercentPlayed(Callback callback, float value);
    /// Leaves the pose as it is and drops both callbacks.
    void Stop();

    void Dispose();
    void OnSpawn() override {}
    void OnUnspawn() override { Dispose(); }

private:
    void OnAttached() override { _animation = GetComponent<engine::ClipPlayer>(); }
    void OnFrame() override;
    void OnDestroyed() override { Dispose(); }
    void Begin(const engine::ClipState* state, Callback onFinish);
    void SampleAnimFrame();
    float PlayedFraction() const;

    engine::Ref<engine::ClipPlayer> _animation;
    /// Nothing while idle.
    std::optional<std::string> _clipName;
    int _framesCount = 0;
    int _currentFrame = 0;
    /// Real seconds until the next frame step.
    float _changeFrameDuration = 0;
    Callback _onFinish;
    Callback _onPercentPlayed;
    float _onPercentPlayedValue = 0;
};

} // namespace Pennick::Utils
