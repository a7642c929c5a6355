#pragma once

#include <string>

#include "engine/assets/asset.h"

namespace engine {

/// A sound, from a .wav file.
class AudioClip : public Asset {
    ENGINE_TYPE(AudioClip, Asset)

public:
    static void Describe(TypeBuilder<AudioClip>& type);

    /// The whole file, for the back end to decode.
    const std::string& Bytes() const { return _bytes; }

private:
    void Load(const AssetFile& file) override;

    std::string _bytes;
};

} // namespace engine
