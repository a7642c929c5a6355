/*
 * Plays clips through SDL_mixer. Play decodes a clip into a chunk, gives it to a new voice, sets
 * the volume and only then starts it, so that no sound comes out at the wrong loudness. The caller
 * gets null where the device did not open, the bytes cannot be decoded or no channel is free.
 */
#include "backends/sdl/sdl_audio.h"

#include <cmath>

#include <SDL.h>
#include <SDL_mixer.h>

#include "backends/posix/system.h"
#include "engine/audio/audio_clip.h"
#include "engine/core/log.h"

namespace backends {
namespace {

constexpr int SampleRate = 44100;
constexpr int BufferSamples = 1024;
constexpr int MostVoices = 16;

/// Has its own decoded copy of the clip, by which it knows whether its channel is still its own.
class SdlVoice final : public engine::Voice {
public:
    explicit SdlVoice(Mix_Chunk* chunk) : _chunk(chunk) {}
    SdlVoice(const SdlVoice&) = delete;
    SdlVoice& operator=(const SdlVoice&) = delete;
    ~SdlVoice() override { Mix_FreeChunk(_chunk); }

    bool Start(bool loop) {
        // The first -1 asks for any free channel; the loop count is -1 for endless and 0 for a
        // single playing.
        _channel = Mix_PlayChannel(-1, _chunk, loop ? -1 : 0);
        return _channel >= 0;
    }

    void SetVolume(float volume) override {
        // Set on the chunk, which is this voice's alone, so it works before a channel is known and
        // cannot touch another voice. A volume of 0.5 becomes 64 of 128.
        Mix_VolumeChunk(_chunk, static_cast<int>(std::lround(volume * MIX_MAX_VOLUME)));
    }

    void SetPaused(bool paused) override {
        if (!HasEnded()) {
            (paused ? Mix_Pause : Mix_Resume)(_channel);
        }
    }

    bool HasEnded() const override {
        // Once this sound is over, its channel may play another voice's chunk, which the first
        // test notices. Until then the channel still names the old chunk, so the second test is
        // needed as well.
        return Mix_GetChunk(_channel) != _chunk || Mix_Playing(_channel) == 0;
    }

private:
    Mix_Chunk* _chunk;
    int _channel = -1;
};

} // namespace

SdlAudio::SdlAudio() : _subsystem(SDL_INIT_AUDIO) {
    const QuietStandardError quiet;
    _open = _subsystem.IsRunning() &&
            Mix_OpenAudio(SampleRate, MIX_DEFAULT_FORMAT, 2, BufferSamples) == 0;
    if (_open) {
        Mix_AllocateChannels(MostVoices);
    }
}

SdlAudio::~SdlAudio() {
    // Runs before _subsystem is destroyed, so the mixer closes while SDL's audio is still up.
    if (_open) {
        Mix_CloseAudio();
        Mix_Quit();
    }
}

std::unique_ptr<engine::Voice> SdlAudio::Play(const engine::AudioClip& clip, float volume,
                                              bool loop) {
    if (!_open) {
        return nullptr;
    }
    const std::string& bytes = clip.Bytes();
    // The stream reads the clip's bytes in place and is freed by the call; the chunk holds decoded
    // samples of its own.
    Mix_Chunk* chunk =
        Mix_LoadWAV_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), SDL_TRUE);
    if (chunk == nullptr) {
        engine::Log::Error(clip.Path() + " cannot be played: " + Mix_GetError());
        return nullptr;
    }
    auto voice = std::make_unique<SdlVoice>(chunk);
    voice->SetVolume(volume);
    return voice->Start(loop) ? std::move(voice) : nullptr;
}

} // namespace backends
