#include "backends/svg/sdl_svg.h"

#include <span>

#include <gmock/gmock.h>

#include "engine/ui/svg_text.h"

#if __has_feature(address_sanitizer)
#include <sanitizer/lsan_interface.h>
#endif

using testing::ElementsAre;

TEST(SdlSvgTest, DrawsFromTheTopWithStraightAlphaAtTheWidthAskedFor) {
    const engine::Bitmap bitmap = backends::SdlSvg().Rasterise(
        R"(<svg width="10" height="20"><rect width="10" height="10" fill="#f00"/>
           <rect y="10" width="10" height="10" fill="#00f" opacity="0.5"/></svg>)",
        40);
    ASSERT_EQ(bitmap.width, 40);
    ASSERT_EQ(bitmap.height, 80);
    const std::span pixels(bitmap.pixels);
    EXPECT_THAT(std::vector(pixels.begin(), pixels.begin() + 4), ElementsAre(255, 0, 0, 255));
    EXPECT_THAT(std::vector(pixels.end() - 4, pixels.end()),
                ElementsAre(0, 0, 255, testing::AnyOf(127, 128)));
}

// The drawing knows few colour names; a sprite hands it every colour as #rrggbb.
TEST(SdlSvgTest, DrawsNamedColoursAsASpriteGivesThem) {
    const engine::Bitmap bitmap = backends::SdlSvg().Rasterise(
        engine::WithHexColours(R"svg(<svg width="3" height="1"><rect width="1" height="1"
            fill="tomato"/><rect x="1" width="1" height="1" style="fill:NAVY"/>
            <rect x="2" width="1" height="1" fill="rgb( 0 , 128 , 0 )"/></svg>)svg"),
        3);
    ASSERT_EQ(bitmap.width, 3);
    EXPECT_THAT(bitmap.pixels, ElementsAre(255, 99, 71, 255, 0, 0, 128, 255, 0, 128, 0, 255));
}

TEST(SdlSvgTest, RefusesWhatIsNoPicture) {
#if __has_feature(address_sanitizer)
    // SDL2_image 2.6 itself leaks 16 bytes when it refuses a picture.
    const __lsan::ScopedDisabler unchecked;
#endif
    EXPECT_THROW(backends::SdlSvg().Rasterise("nonsense", 40), std::runtime_error);
}
