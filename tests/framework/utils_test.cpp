/*
 * Checks small helpers for numbers, versions, geometry, strings, time, screens and materials,
 * mostly from tables of inputs and results. The cases sit on the edges of each rule, such as where
 * a suffix begins, a value is clamped or a text is refused. The screen and layer tests first set
 * engine state that the helper then reads.
 */
#include "framework/utils.h"

#include <cmath>

#include <gmock/gmock.h>

#include "engine/physics/physics.h"
#include "engine/render/material.h"
#include "engine/services/screen.h"
#include "support/engine_test.h"

namespace Tarnwick::Common::Misc::Utils {
namespace {

using UtilsTest = EngineTest;

TEST_F(UtilsTest, FormatsANumberShortly) {
    // One decimal is kept below 100, so 1.26 gives 1.3, and from 1000 on a suffix steps in. -0.01
    // must not print as -0, and -5000 gets no suffix.
    const std::pair<float, const char*> cases[] = {
        {0, "0"},         {7, "7"},       {99.5f, "99.5"}, {1.26f, "1.3"}, {-0.01f, "0"},
        {100.4f, "100"},  {999, "999"},   {1000, "1k"},    {12345, "12k"}, {3e6f, "3m"},
        {2e9f, "2b"},     {1e12f, "1tr"}, {1e21f, "1sx"},  {1e24f, "1sp"}, {2e38f, "200ud"},
        {-5000, "-5000"}, {NAN, ""}};
    for (const auto& [value, text] : cases) {
        EXPECT_EQ(FormatFloat(value), text) << value;
    }
}

TEST_F(UtilsTest, ReadsANumberHoweverItIsWritten) {
    const std::pair<const char*, float> cases[] = {
        {"1,5", 1.5f}, {" +2.5 ", 2.5f}, {"-1e3", -1000}, {"(5)", -5}, {"5-", -5}};
    for (const auto& [text, value] : cases) {
        EXPECT_EQ(StringToFloat(text), value) << text;
    }
    for (const char* text : {"", "-", "1.2.3", "five"}) {
        EXPECT_THROW(StringToFloat(text), std::invalid_argument) << text;
    }
}

TEST_F(UtilsTest, VersionsAreComparedInVersionOrder) {
    // Two numbers are read, so the 3 at the end is dropped and the last field stays 0.
    EXPECT_EQ(App::ParseVersion("ver 1.12.3"), (App::Version{1, 12, 0}));
    EXPECT_THROW(App::ParseVersion("7"), std::invalid_argument);
    EXPECT_THROW(App::ParseVersion("1.x"), std::invalid_argument);
    EXPECT_TRUE(App::IsVersionPlayable({1, 5, 0}, {2, 0, 0}));
    EXPECT_TRUE(App::IsVersionPlayable({1, 5, 0}, {1, 5, 0}));
    EXPECT_FALSE(App::IsVersionPlayable({1, 5, 0}, {1, 4, 9}));
}

TEST_F(UtilsTest, RemapsWithinTheTargetRangeAndProjectsOntoALine) {
    // Each axis is clamped: 15 in 0 to 10 gives the top of 0 to 1, and -3 the bottom of 2 to 4.
    // The 5 lies midway, so -1 to 1 gives 0.
    EXPECT_EQ(Math::Remap({15, 5, -3}, {}, {10, 10, 10}, {0, -1, 2}, {1, 1, 4}),
              engine::Vec3(1, 0, 2));
    EXPECT_EQ(Math::GetProjection({5, 3, 0}, {1, 0, 0}, {3, 0, 0}), engine::Vec3(5, 0, 0));
    EXPECT_EQ(Math::GetProjection({5, 3, 0}, {1, 0, 0}, {1, 0, 0}), engine::Vec3(1, 0, 0));
    // Height is left out: (3, 99, 4) is 5 away on the plane. The farther test below also holds at
    // exactly its limit.
    EXPECT_TRUE(Math::IsPlaneDistCloser({}, {3, 99, 4}, 5.1f));
    EXPECT_TRUE(Math::IsPlaneDistFarther({}, {3, 99, 4}, 5));
}

TEST_F(UtilsTest, FindsEveryRussianLetterAndNothingElse) {
    // Ё and ё lie outside the unbroken run from А to я in Unicode, so a plain range test would
    // miss them.
    for (const char* text : {"А", "xя", "ё", "Ё!", "р"}) {
        EXPECT_TRUE(String::DoesContainCyrillicSymbols(text)) << text;
    }
    for (const char* text : {"", "tooth", "é€", "ї"}) {
        EXPECT_FALSE(String::DoesContainCyrillicSymbols(text)) << text;
    }
}

TEST_F(UtilsTest, TwoQuickRandomStringsDiffer) {
    const std::string first = String::RandomString(20);
    EXPECT_THAT(first, testing::MatchesRegex("[A-Z0-9]{20}"));
    EXPECT_NE(String::RandomString(20), first);
}

TEST_F(UtilsTest, TimestampsAreMillisecondsRoundedDown) {
    EXPECT_EQ(Time::UnixTimestampToDateTime("1000").ticks,
              DateTime::UnixEpochTicks + DateTime::TicksPerSecond);
    const auto roundTrip = [](const char* text) {
        return Time::ConvertDateTimeToUnixTimestamp(Time::UnixTimestampToDateTime(text));
    };
    EXPECT_EQ(roundTrip("1700000000123.75"), 1700000000123);
    // Cutting off the fraction would give 0; rounding down gives -1.
    EXPECT_EQ(roundTrip("-0.5"), -1);
    EXPECT_THROW(roundTrip("1e30"), std::invalid_argument);
}

TEST_F(UtilsTest, TheVirtualScreenFollowsTheScreensShape) {
    // The reference is 750 by 1334. A narrower screen keeps the 750, and 750 × 2340 / 1080 = 1625;
    // a wider one keeps the 1334, and 1334 × 1600 / 2000 = 1067.2 becomes 1067.
    const std::pair<Int2, Int2> cases[] = {
        {{1080, 2340}, {750, 1625}}, {{2340, 1080}, {1625, 750}}, {{1600, 2000}, {1067, 1334}}};
    for (const auto& [screen, size] : cases) {
        engine::Screen::SetMetrics({screen.x, screen.y});
        EXPECT_EQ(UI::UIScreenSize().ToStringRaw(), size.ToStringRaw());
        EXPECT_EQ(UI::InputToVirtualCoords(screen), engine::Vec2(size.x, size.y));
    }
}

TEST_F(UtilsTest, TheLayerMaskLeavesOutWhatDoesNotCollide) {
    engine::Physics::SetLayersCollide(3, 1, false);
    EXPECT_EQ(GetPhysicsLayerMask(3), ~0b10);
}

TEST_F(UtilsTest, ARenderModeUndoesTheOneBefore) {
    engine::Material material;
    ChangeRenderMode(material, BlendMode::Fade);
    EXPECT_EQ(material.Float("_SrcBlend"), 5);
    EXPECT_EQ(material.Float("_DstBlend"), 10);
    EXPECT_EQ(material.RenderQueue(), 3000);
    // The material keeps its state between calls, so Cutout has to remove any keyword of the mode
    // before and set _ZWrite itself.
    ChangeRenderMode(material, BlendMode::Cutout);
    EXPECT_THAT(material.Keywords(), testing::ElementsAre("_ALPHATEST_ON"));
    EXPECT_EQ(material.Float("_ZWrite"), 1);
    EXPECT_EQ(material.RenderQueue(), 2450);
}

TEST_F(UtilsTest, IntegerPairsDivideByZeroToZeroAndExcludeTheirUpperBounds) {
    EXPECT_EQ((Int2{7, -7} / Int2{0, 2}), (Int2{0, -3}));
    const std::vector<std::vector<int>> grid(3, std::vector<int>(2));
    // x is held against the 3 rows and y against the 2 entries of a row, so {2, 1} is the last
    // pair inside.
    EXPECT_TRUE((Int2{2, 1}.CheckIfInBounds(grid)));
    for (const Int2 outside : {Int2{1, 2}, {3, 0}, {-1, 0}}) {
        EXPECT_FALSE(outside.CheckIfInBounds(grid)) << outside.ToStringRaw();
    }
}

} // namespace
} // namespace Tarnwick::Common::Misc::Utils
