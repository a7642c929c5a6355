/*
 * Maps kinds of sound and of music to the clip and the volume they play with. Both dictionaries
 * use the same value type, so a lookup by kind yields clip and volume together.
 */
#pragma once

#include <map>
#include <memory>

#include "engine/assets/asset.h"

namespace engine {
// A forward declaration is enough for the shared_ptr below; sounds_config.cpp includes the full
// type.
class AudioClip;
}

namespace Pennick::Brindle::Configs {

enum class SoundTypes { UIButtonClick, LevelCompleted, LevelFailed, Collision };
ENGINE_ENUM(SoundTypes, UIButtonClick, LevelCompleted, LevelFailed, Collision)

enum class MusicTypes { DefaultMusic };
ENGINE_ENUM(MusicTypes, DefaultMusic)

struct AudioClipParameters {
    static void Describe(engine::TypeBuilder<AudioClipParameters>& type);

    std::shared_ptr<engine::AudioClip> clip;
    /// From 0 to 1.
    float volume = 1;
};

using MusicDictionary = std::map<MusicTypes, AudioClipParameters>;
using SoundsDictionary = std::map<SoundTypes, AudioClipParameters>;

/// What each type of sound and of music plays. A type may be absent.
class SoundsConfig : public engine::Asset {
    ENGINE_TYPE(SoundsConfig, engine::Asset)

public:
    static void Describe(engine::TypeBuilder<SoundsConfig>& type);

    MusicDictionary music;
    SoundsDictionary sounds;
};

} // namespace Pennick::Brindle::Configs
