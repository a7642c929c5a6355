/*
 * Turns play requests into voices of the AudioBackend and keeps each with its own volume scale and
 * pause flag. Every start goes through Begin, which also discards voices that have ended. Volume
 * and mute changes are pushed to the voices held, while disabling the source destroys them and so
 * stops their sound.
 */
#include "engine/audio/audio_source.h"

#include <algorithm>

#include "engine/assets/fields.h"
#include "engine/core/runtime.h"

namespace engine {

void AudioSource::Describe(TypeBuilder<AudioSource>& type) {
    type.Field("clip", &AudioSource::_clip)
        .Field("looping", &AudioSource::_looping)
        // A share of the full volume.
        .Field("volume", &AudioSource::SetVolume, &AudioSource::Volume, Between(0, 1))
        .Field("muted", &AudioSource::SetMuted, &AudioSource::IsMuted);
}

void AudioSource::SetVolume(float volume) {
    _volume = std::clamp(volume, 0.0f, 1.0f);
    ApplyVolume();
}

void AudioSource::SetMuted(bool muted) {
    _muted = muted;
    ApplyVolume();
}

void AudioSource::Play() {
    // The own clip restarts instead of overlapping itself, and one-shots play on. Without a clip
    // this only stops the old playback.
    std::erase_if(_playbacks, [](const Playback& playback) { return playback.isOwnClip; });
    if (_clip) {
        Begin(*_clip, 1, true);
    }
}

void AudioSource::PlayOnce(const AudioClip& clip, float volumeScale) {
    Begin(clip, volumeScale, false);
}

void AudioSource::Pause() {
    SetPaused(true);
}

void AudioSource::Resume() {
    SetPaused(false);
}

void AudioSource::OnDisabled() {
    _playbacks.clear();
}

void AudioSource::OnApplicationPause(bool paused) {
    for (const Playback& playback : _playbacks) {
        // The end of an application pause must not wake a voice that Pause is holding.
        playback.voice->SetPaused(paused || playback.paused);
    }
}

void AudioSource::Begin(const AudioClip& clip, float volumeScale, bool isOwnClip) {
    auto* backend = Runtime::Current().Backend<AudioBackend>();
    if (backend == nullptr || !IsActiveAndEnabled()) {
        return;
    }
    std::erase_if(_playbacks, [](const Playback& playback) { return playback.voice->HasEnded(); });
    if (auto voice = backend->Play(clip, HeardVolume(volumeScale), isOwnClip && _looping)) {
        _playbacks.push_back({std::move(voice), volumeScale, isOwnClip});
    }
}

// Reaches only the voices held now; one begun later starts with its flag clear.
void AudioSource::SetPaused(bool paused) {
    for (Playback& playback : _playbacks) {
        playback.paused = paused;
        playback.voice->SetPaused(paused);
    }
}

void AudioSource::ApplyVolume() {
    for (const Playback& playback : _playbacks) {
        playback.voice->SetVolume(HeardVolume(playback.volumeScale));
    }
}

float AudioSource::HeardVolume(float volumeScale) const {
    // A volume of 0.5 with a scale of 3 gives 1.5, which is cut to 1.
    return _muted ? 0 : std::clamp(_volume * volumeScale, 0.0f, 1.0f);
}

} // namespace engine
