/*
 * Tests how options are read and how FramePacer spaces frames. Arguments and time points are
 * passed in, so neither needs a window or a real wait.
 */
#include <gmock/gmock.h>

#include "desktop/frame_pacer.h"
#include "desktop/options.h"

namespace desktop {
namespace {

using namespace std::chrono_literals;
using Arguments = std::vector<std::string_view>;

TEST(OptionsTest, ReadsEveryOption) {
    const Options options =
        ParseOptions(Arguments{"--size", "540x960", "--save-dir", "my saves", "--assets", "a",
                               "--seed", "0", "--log", "--dev"});
    EXPECT_EQ(options.size, (backends::WindowSize{540, 960}));
    EXPECT_EQ(options.saveFolder, "my saves");
    EXPECT_EQ(options.assetFolder, "a");
    EXPECT_EQ(options.seed, 0);
    EXPECT_TRUE(options.log && options.dev);
}

TEST(OptionsTest, ABadOptionIsRefusedByName) {
    // The message must name the option, which is the first argument of each list. In the last list
    // "--log" is not taken as the folder's name.
    for (const Arguments& arguments : {Arguments{"--fast"},
                                       {"--size"},
                                       {"--size", "540"},
                                       {"--size", "0x960"},
                                       {"--size", "540x960x2"},
                                       {"--size", "540x99999999999"},
                                       {"--seed", "-1"},
                                       {"--save-dir", ""},
                                       {"--save-dir", "--log"}}) {
        EXPECT_THAT([&] { ParseOptions(arguments); },
                    testing::ThrowsMessage<std::invalid_argument>(testing::HasSubstr(arguments[0])))
            << arguments.back();
    }
}

TEST(FramePacerTest, HoldsItsBeatThroughLateWakeUpsButDoesNotRushAfterAStall) {
    const FramePacer::Clock::time_point start;
    FramePacer pacer(start);
    // At 50 frames a second a beat is 20 ms.
    EXPECT_EQ(pacer.EndFrame(start + 5ms, 50), start + 20ms);

    EXPECT_FLOAT_EQ(pacer.BeginFrame(start + 23ms), 0.023f);
    // The next beat is 40 and not 43: it is counted from the beat before, not from the late
    // wake-up at 23.
    EXPECT_EQ(pacer.EndFrame(start + 28ms, 50), start + 40ms);

    // Beats missed in a stall are dropped and counting restarts here, hence 2020 next.
    EXPECT_EQ(pacer.EndFrame(start + 2000ms, 50), start + 2000ms);
    EXPECT_EQ(pacer.EndFrame(start + 2005ms, 50), start + 2020ms);

    // A rate of 0 means no waiting.
    EXPECT_EQ(pacer.EndFrame(start + 2021ms, 0), start + 2021ms);
}

} // namespace
} // namespace desktop
