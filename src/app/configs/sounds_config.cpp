/*
 * Describes a clip entry and the two dictionaries that hold such entries, so that music and sounds
 * share one layout and one check: a volume from 0 to 1.
 */
#include "app/configs/sounds_config.h"

#include "engine/assets/fields.h"
#include "engine/audio/audio_clip.h"

namespace Pennick::Brindle::Configs {

void AudioClipParameters::Describe(engine::TypeBuilder<AudioClipParameters>& type) {
    type.Field("clip", &AudioClipParameters::clip)
        // A share of the full volume.
        .Field("volume", &AudioClipParameters::volume, engine::Between(0, 1));
}

void SoundsConfig::Describe(engine::TypeBuilder<SoundsConfig>& type) {
    type.Field("music", &SoundsConfig::music).Field("sounds", &SoundsConfig::sounds);
}

} // namespace Pennick::Brindle::Configs
