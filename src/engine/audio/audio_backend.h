#pragma once

#include <memory>

namespace engine {

class AudioClip;

/// One sound on its way out of the speaker. Destroying it stops it.
class Voice {
public:
    virtual ~Voice() = default;

    virtual void SetVolume(float volume) = 0;
    virtual void SetPaused(bool paused) = 0;
    virtual bool HasEnded() const = 0;
};

/// Mixes voices for the sound card. Volumes go from 0 to 1.
class AudioBackend {
public:
    virtual ~AudioBackend() = default;

    /// Null when the clip cannot be played. The voice does not need the clip afterwards.
    virtual std::unique_ptr<Voice> Play(const AudioClip& clip, float volume, bool loop) = 0;
};

} // namespace engine
