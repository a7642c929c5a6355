/*
 * Checks what an AudioSource sends to the audio output, using a recording that keeps the sounds in
 * the order they were started. The fixture places a looping source at volume 0.5 with Tune as its
 * own clip, and Blip plays a second clip once over it. The index given to Sound therefore counts
 * starts, not clips.
 */
#include "engine/audio/audio_source.h"

#include <gmock/gmock.h>

#include "engine/assets/asset_library.h"
#include "support/engine_test.h"

namespace engine {
namespace {

class AudioSourceTest : public EngineTest {
protected:
    AudioSourceTest() {
        AddFile("Tune.wav", SilentWav());
        AddFile("Blip.wav", SilentWav());
        _source = Place(R"({"AudioSource": {"clip": "Tune", "looping": true, "volume": 0.5}})")
                      .GetComponent<AudioSource>();
    }

    void Blip(float volumeScale = 1) {
        _source->PlayOnce(*LoadAsset<AudioClip>("Blip"), volumeScale);
    }
    RecordingAudio::Sound& Sound(int index) { return *RecordedAudio().sounds.at(index); }

    Ref<AudioSource> _source;
};

TEST_F(AudioSourceTest, OneShotsOverlapAndPlayRestartsOnlyTheOwnClip) {
    _source->Play();
    Blip();
    Blip();
    _source->Play();

    ASSERT_THAT(RecordedAudio().Clips(), testing::ElementsAre("Tune", "Blip", "Blip", "Tune"));
    EXPECT_TRUE(Sound(0).ended);
    EXPECT_FALSE(Sound(1).ended || Sound(2).ended || Sound(3).ended);
    EXPECT_FALSE(Sound(1).loop);
    EXPECT_TRUE(Sound(3).loop);
}

TEST_F(AudioSourceTest, VolumeAndMuteReachWhatIsPlaying) {
    // Volumes multiply: the source's 0.5 times the shot's 0.5 is 0.25. The shot keeps its own
    // factor, so at a source volume of 1 it plays at 0.5.
    Blip(0.5f);
    EXPECT_EQ(Sound(0).volume, 0.25f);

    _source->SetMuted(true);
    _source->Play();
    // A volume set while muted is kept and takes effect when the mute ends.
    _source->SetVolume(1);
    EXPECT_EQ(Sound(0).volume, 0);
    EXPECT_EQ(Sound(1).volume, 0);

    _source->SetMuted(false);
    EXPECT_EQ(Sound(0).volume, 0.5f);
    EXPECT_EQ(Sound(1).volume, 1);
}

TEST_F(AudioSourceTest, ComingBackFromTheBackgroundLeavesAPausedSourcePaused) {
    _source->Play();
    GetRuntime().SetPaused(true);
    EXPECT_TRUE(Sound(0).paused);
    GetRuntime().SetPaused(false);
    EXPECT_FALSE(Sound(0).paused);

    // Now the source itself is paused, so the runtime going on again must leave it paused until
    // Resume.
    _source->Pause();
    GetRuntime().SetPaused(true);
    GetRuntime().SetPaused(false);
    EXPECT_TRUE(Sound(0).paused);
    _source->Resume();
    EXPECT_FALSE(Sound(0).paused);
}

TEST_F(AudioSourceTest, ADisabledSourceIsSilent) {
    _source->Play();
    _source->SetEnabled(false);
    Blip();
    EXPECT_EQ(RecordedAudio().sounds.size(), 1);
    EXPECT_TRUE(Sound(0).ended);
}

TEST_F(AudioSourceTest, AFileThatIsNoSoundIsRefusedAtLoad) {
    AddFile("Text.wav", std::string(100, 'x'));
    EXPECT_THAT([] { LoadAsset<AudioClip>("Text"); },
                testing::ThrowsMessage<AssetError>(testing::StrEq("Text.wav: not a WAV file")));
}

} // namespace
} // namespace engine
