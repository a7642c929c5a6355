/*
 * Tests SDL audio without a sound card, and how a machine is rated. The audio tests pick SDL's
 * driver through SDL_AUDIODRIVER, which they set before making SdlAudio.
 */
#include <cstdlib>
#include <thread>

#include "backends/sdl/sdl_audio.h"
#include "backends/sdl/sdl_device.h"
#include "engine/assets/asset_library.h"
#include "engine/audio/audio_clip.h"
#include "support/engine_test.h"

namespace backends {
namespace {

class SdlAudioTest : public EngineTest {
protected:
    SdlAudioTest() { AddFile("Blip.wav", SilentWav()); }

    static std::unique_ptr<engine::Voice> Blip(SdlAudio& audio, bool loop) {
        return audio.Play(*engine::LoadAsset<engine::AudioClip>("Blip"), 1, loop);
    }

    // Looks once a millisecond, up to 20,000 times, so a voice that never ends fails after some
    // twenty seconds instead of hanging the test.
    static bool EndsSoon(const engine::Voice& voice) {
        for (int tries = 0; tries < 20'000 && !voice.HasEnded(); ++tries) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return voice.HasEnded();
    }
};

TEST_F(SdlAudioTest, NoSoundCardMeansSilenceNotAnError) {
    setenv("SDL_AUDIODRIVER", "absent", 1);
    SdlAudio audio;
    EXPECT_EQ(Blip(audio, false), nullptr);
}

TEST_F(SdlAudioTest, AnEndedVoiceLeavesTheNextUserOfItsChannelAlone) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    SdlAudio audio;
    auto first = Blip(audio, false);
    ASSERT_TRUE(first && EndsSoon(*first));

    const auto loop = Blip(audio, true);
    EXPECT_TRUE(first->HasEnded());
    // Letting go of an ended voice must not stop the loop that has started since; the short clip
    // after it gives the loop real time in which to fail.
    first.reset();
    EXPECT_TRUE(EndsSoon(*Blip(audio, false)));
    EXPECT_FALSE(loop->HasEnded());
}

TEST(RateMachineTest, ASoftwareRasteriserIsRatedBelowAnyGpu) {
    const float software = RateMachine({"llvmpipe (LLVM 15.0.6, 256 bits)", 64, 262144});
    const float modest = RateMachine({"Mali-G52", 2, 2048});
    EXPECT_GT(software, RateMachine({"llvmpipe", 2, 262144}));
    EXPECT_LT(software, modest);
    EXPECT_LT(modest, RateMachine({"Mali-G52", 8, 8192}));
    // Ratings stop at 100, however large the numbers; an empty name rates 0.
    EXPECT_EQ(RateMachine({"Mali-G52", 256, 1048576}), 100);
    EXPECT_EQ(RateMachine({"", 8, 8192}), 0);
}

} // namespace
} // namespace backends
