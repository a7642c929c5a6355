#pragma once

#include "backends/sdl/sdl_subsystem.h"
#include "engine/audio/audio_backend.h"

namespace backends {

/// The default sound card. Where there is none, nothing can be played. It outlives its voices.
class SdlAudio : public engine::AudioBackend {
public:
    SdlAudio();
    ~SdlAudio() override;

    std::unique_ptr<engine::Voice> Play(const engine::AudioClip& clip, float volume,
                                        bool loop) override;

private:
    SdlSubsystem _subsystem;
    bool _open = false;
};

} // namespace backends
