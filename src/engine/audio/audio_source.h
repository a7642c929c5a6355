#pragma once

#include <memory>
#include <vector>

#include "engine/audio/audio_backend.h"
#include "engine/audio/audio_clip.h"
#include "engine/scene/behaviour.h"

namespace engine {

/// Plays a clip of its own, perhaps in a loop, and any number of one-shots over it. It sounds only
/// while it is active and enabled, and is silent without an AudioBackend. A copy of its object
/// plays nothing until it is told to.
class AudioSource : public Behaviour {
    ENGINE_TYPE(AudioSource, Behaviour)

public:
    static void Describe(TypeBuilder<AudioSource>& type);

    /// The clip and the loop switch take effect at the next Play.
    const std::shared_ptr<AudioClip>& Clip() const { return _clip; }
    void SetClip(std::shared_ptr<AudioClip> clip) { _clip = std::move(clip); }
    bool IsLooping() const { return _looping; }
    void SetLooping(bool looping) { _looping = looping; }

    /// From 0 to 1. The volume and the mute switch also reach what is already playing.
    float Volume() const { return _volume; }
    void SetVolume(float volume);
    bool IsMuted() const { return _muted; }
    void SetMuted(bool muted);

    /// Plays the source's own clip from its start.
    void Play();
    /// Plays `clip` at the source's volume times `volumeScale`, over whatever else is playing.
    void PlayOnce(const AudioClip& clip, float volumeScale = 1);

    /// Holds everything that is playing, until Resume.
    void Pause();
    void Resume();

private:
    struct Playback {
        std::unique_ptr<Voice> voice;
        float volumeScale = 1;
        bool isOwnClip = false;
        bool paused = false;
    };

    void OnDisabled() override;
    void OnApplicationPause(bool paused) override;

    void Begin(const AudioClip& clip, float volumeScale, bool isOwnClip);
    void SetPaused(bool paused);
    void ApplyVolume();
    float HeardVolume(float volumeScale) const;

    std::shared_ptr<AudioClip> _clip;
    float _volume = 1;
    bool _looping = false;
    bool _muted = false;
    std::vector<Playback> _playbacks;
};

} // namespace engine
