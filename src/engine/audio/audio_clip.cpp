/*
 * Admits a sound asset by its header alone and stores it undecoded.
 */
#include "engine/audio/audio_clip.h"

namespace engine {

void AudioClip::Describe(TypeBuilder<AudioClip>& type) {
    type.Mark(FileExtension{".wav"});
}

void AudioClip::Load(const AssetFile& file) {
    constexpr std::size_t ShortestHeader = 44;
    // The size test comes first, so that compare at offset 8 cannot throw.
    if (file.bytes.size() < ShortestHeader || !file.bytes.starts_with("RIFF") ||
        file.bytes.compare(8, 4, "WAVE") != 0) {
        throw AssetError(file.name + ": not a WAV file");
    }
    _bytes = file.bytes;
}

} // namespace engine
