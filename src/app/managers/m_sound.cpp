/*
 * Plays configured sounds and music through two audio sources, one for each. Callers use the Sound
 * functions, which look up the registered MSound and forward to it, so they need no reference of
 * their own. MSound finds the clip and volume for the requested type in its config and hands them
 * to the source. The saved setting from MData drives both SoundEnabled and MusicEnabled.
 */
#include "app/managers/m_sound.h"

#include "app/managers/m_data.h"
#include "engine/assets/fields.h"
#include "engine/audio/audio_source.h"
#include "engine/core/log.h"

namespace Pennick::Brindle::AppManagers {
namespace {

// Looks the manager up at once instead of waiting for it. A call made too early is logged and
// dropped, not played later.
engine::Ref<MSound> RegisteredManager() {
    const engine::Ref<MSound> manager = Managers::Resolve<MSound>();
    if (!manager) {
        engine::Log::Error("[MSound]: Action failed. Sound Manager is not initialized yet.");
    }
    return manager;
}

} // namespace

void MSound::Describe(engine::TypeBuilder<MSound>& type) {
    type.Field("soundsConfig", &MSound::_soundsConfig)
        .Field("musicSource", &MSound::_musicSource)
        .Field("soundSource", &MSound::_soundSource);
}

engine::Task<> MSound::ManagerInitialization() {
    if (!CheckReferences()) {
        LogError("[SoundManager]: Couldn't initialize due to errors");
        AbortRegistration();
        co_return;
    }
    // SoundEnabled mutes both sources, the music included, while MusicEnabled only decides whether
    // PlayMusic starts playback.
    SoundEnabled
        .Subscribe([this](bool enabled) {
            _musicSource->SetMuted(!enabled);
            _soundSource->SetMuted(!enabled);
        })
        .AddTo(LifetimeDisposables);

    const auto data = co_await Managers::ResolveAsync<MData>();
    data->SoundEnabled
        .Subscribe([this](bool enabled) {
            SoundEnabled = enabled;
            MusicEnabled = enabled;
        })
        .AddTo(LifetimeDisposables);
}

// Tests each reference separately, so that one run reports everything that is missing and not just
// the first gap.
bool MSound::CheckReferences() {
    if (!_soundsConfig) {
        LogError("[SoundManager]: SoundConfig is not stated");
    }
    if (!_musicSource) {
        LogError("[SoundManager]: MusicSource is not stated");
    }
    if (!_soundSource) {
        LogError("[SoundManager]: SoundSource is not stated");
    }
    return _soundsConfig && _musicSource && _soundSource;
}

// Returns null after logging, so callers simply stop. Otherwise the pointer refers to the entry
// inside the config's own dictionary, so it is not the caller's to free and lasts only as long as
// that entry.
template <class Dictionary>
const Configs::AudioClipParameters* MSound::Find(const Dictionary& entries,
                                                 typename Dictionary::key_type type,
                                                 const std::string& kind) {
    const auto found = entries.find(type);
    if (found == entries.end()) {
        LogError("[SoundManager]: " + engine::NameOf(type) + " " + kind + " is missing");
        return nullptr;
    }
    if (!found->second.clip) {
        LogError("[SoundManager]: " + kind + " audio clip is missing");
        return nullptr;
    }
    return &found->second;
}

void MSound::PlaySound(Configs::SoundTypes soundType) {
    if (const auto* sound = Find(_soundsConfig->sounds, soundType, "sound")) {
        PlaySound(*sound->clip, sound->volume);
    }
}

void MSound::PlaySound(const engine::AudioClip& clip, float volume) {
    // A sound requested while disabled is dropped, not played muted, so enabling sound midway does
    // not reveal its remainder.
    if (SoundEnabled.Value()) {
        _soundSource->PlayOnce(clip, volume);
    }
}

void MSound::PlayMusic(Configs::MusicTypes musicType) {
    const auto* music = Find(_soundsConfig->music, musicType, "music");
    if (music == nullptr) {
        return;
    }
    // Asking for the clip that is already set leaves its volume and looping alone and goes
    // straight to Play. A new clip is set even while music is disabled, and only its start is held
    // back.
    if (_musicSource->Clip() != music->clip) {
        _musicSource->SetClip(music->clip);
        _musicSource->SetVolume(music->volume);
        _musicSource->SetLooping(true);
    }
    if (MusicEnabled.Value()) {
        _musicSource->Play();
    }
}

void MSound::PauseMusic() {
    _musicSource->Pause();
}

// Does not consult MusicEnabled, so the muting done through SoundEnabled is what keeps a resumed
// track silent.
void MSound::ResumeMusic() {
    _musicSource->Resume();
}

void Sound::PlaySound(Configs::SoundTypes soundType) {
    if (const auto manager = RegisteredManager()) {
        manager->PlaySound(soundType);
    }
}

void Sound::PlayMusic(Configs::MusicTypes musicType) {
    if (const auto manager = RegisteredManager()) {
        manager->PlayMusic(musicType);
    }
}

void Sound::PauseMusic() {
    if (const auto manager = RegisteredManager()) {
        manager->PauseMusic();
    }
}

// As with the other forwarding functions, a missing manager costs only a logged error, so callers
// need no check of their own.
void Sound::ResumeMusic() {
    if (const auto manager = RegisteredManager()) {
        manager->ResumeMusic();
    }
}

} // namespace Pennick::Brindle::AppManagers
