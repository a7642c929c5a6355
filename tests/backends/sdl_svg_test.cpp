/*
 * Draws small pictures with backends::SdlSvg and checks single pixels of what comes out. Most
 * tests go through Drawn, which lets engine::ReadSvg rewrite the text and then rasterises the
 * result at the width that ReadSvg gives; PixelAt picks a pixel from the bitmap. What they expect
 * therefore holds for both steps together. Two tests hand text straight to the rasteriser, and the
 * one on shipped pictures compares the two paths with each other.
 */
#include "backends/svg/sdl_svg.h"

#include <array>
#include <filesystem>
#include <fstream>
#include <span>
#include <sstream>

#include <fmt/core.h>
#include <gmock/gmock.h>

#include "engine/ui/svg_drawing.h"
#include "support/shipped_assets.h"

#if __has_feature(address_sanitizer)
#include <sanitizer/lsan_interface.h>
#endif

using testing::ElementsAre;

namespace {

using Rgba = std::array<int, 4>;

// Rows run from the top without padding, so pixel (2, 2) of a bitmap 10 wide begins (2 * 10 + 2) *
// Channels entries in. Nothing checks the range: an x equal to the width reads the first pixel of
// the next row, so callers must keep both numbers inside the bitmap.
Rgba PixelAt(const engine::Bitmap& bitmap, int x, int y) {
    const auto* pixel = &bitmap.pixels[(y * bitmap.width + x) * engine::Bitmap::Channels];
    return {pixel[0], pixel[1], pixel[2], pixel[3]};
}

/// The picture as a sprite hands it to the drawing, drawn at the width that it gives.
engine::Bitmap Drawn(std::string_view svg) {
    const engine::SvgDrawing drawing = engine::ReadSvg(svg);
    // Only a width is passed, cut to whole pixels; the height follows from the picture's own
    // shape.
    return backends::SdlSvg().Rasterise(drawing.svg, static_cast<int>(drawing.width));
}

} // namespace

// A picture of 10 by 20 asked for at 40 wide is scaled by 4, to 40 by 80. Its top half is red and
// its bottom half blue, so the first and last pixels tell which row comes first.
TEST(SdlSvgTest, DrawsFromTheTopWithStraightAlphaAtTheWidthAskedFor) {
    const engine::Bitmap bitmap = backends::SdlSvg().Rasterise(
        R"(<svg width="10" height="20"><rect width="10" height="10" fill="#f00"/>
           <rect y="10" width="10" height="10" fill="#00f" opacity="0.5"/></svg>)",
        40);
    // The sizes are asserted because the checks below take the first and last four entries, which
    // a bitmap without pixels would not have.
    ASSERT_EQ(bitmap.width, 40);
    ASSERT_EQ(bitmap.height, 80);
    const std::span pixels(bitmap.pixels);
    EXPECT_THAT(std::vector(pixels.begin(), pixels.begin() + 4), ElementsAre(255, 0, 0, 255));
    // Straight alpha leaves blue at 255 beside an alpha of one half; multiplied by its alpha it
    // would be about 128. Half of 255 is 127.5, so rounding either way is accepted.
    EXPECT_THAT(std::vector(pixels.end() - 4, pixels.end()),
                ElementsAre(0, 0, 255, testing::AnyOf(127, 128)));
}

// The drawing knows few colour names; a sprite hands it every colour as #rrggbb.
TEST(SdlSvgTest, DrawsNamedColoursAsASpriteGivesThem) {
    // One square of one pixel for each spelling: a plain name, a name in capitals inside a style,
    // and rgb() with blanks. The raw string needs its svg delimiter because the closing bracket
    // and quote of the rgb() attribute would end a plain one.
    const engine::Bitmap bitmap = Drawn(R"svg(<svg width="3" height="1"><rect width="1" height="1"
            fill="tomato"/><rect x="1" width="1" height="1" style="fill:NAVY"/>
            <rect x="2" width="1" height="1" fill="rgb( 0 , 128 , 0 )"/></svg>)svg");
    // Three pixels in one row make the twelve numbers compared below, four for each square.
    ASSERT_EQ(bitmap.width, 3);
    EXPECT_THAT(bitmap.pixels, ElementsAre(255, 99, 71, 255, 0, 0, 128, 255, 0, 128, 0, 255));
}

// Each form draws as SVG draws it: red where the picture shows red, clear where it shows nothing.
TEST(SdlSvgTest, DrawsEachFormThatASpritePassesAsSvgDrawsIt) {
    // One form to draw. `inside` is the content of a 10 by 10 picture, `form` names the case when
    // it fails, and the rest is the pixel to look at and the colour it should have.
    struct Case {
        const char* form;
        std::string inside;
        // Pixel (2, 2) and opaque red serve most cases. Members are filled in order, so a case
        // that gives another colour has to spell out x and y as well.
        int x = 2, y = 2;
        Rgba colour{255, 0, 0, 255};
    };
    // For a clear pixel the loop compares the alpha alone, so the three zeros before it are never
    // looked at.
    constexpr Rgba Clear{0, 0, 0, 0};
    // Left open on purpose: each case appends its own attributes and closes the tag.
    const std::string rect = R"(<rect width="10" height="10")";
    // Covers x from 0 to 5. Pixel 2 is therefore red where it stands, and pixel 7 is red only if
    // something has moved it by 5 or another shape covers that side.
    const std::string half = R"(<rect id="half" width="5" height="10" fill="#f00"/>)";
    const std::string sheet = "<style><![CDATA[ .a { fill: #f00 } ]]></style>";
    // A gradient with a single stop paints its one colour everywhere, so these cases need no
    // blending and can expect plain red.
    const std::string red =
        R"(<linearGradient id="red"><stop stop-color="#f00"/></linearGradient>)";
    // Most cases make a wrong reading show as blue, black or clear. For the <use> with a
    // transform, the half is first moved to 2.5 to 7.5 and then doubled to 5 to 15, which leaves
    // pixel 3 clear; scaling first and moving after would cover 2.5 to 12.5 and paint it red. In
    // "a selector within", the blue rule asks for a child of svg, but the rect is a child of g;
    // taken as any descendant, the blue rule would win as the later of two equal ones.
    const Case cases[] = {
        {"<use> by href", "<defs>" + half + R"(</defs><use href="#half"/>)"},
        {"<use> by xlink:href, moved by x",
         "<defs>" + half + R"(</defs><use xlink:href="#half" x="5"/>)", 7},
        {"<use>'s x after its own transform",
         "<defs>" + half + R"svg(</defs><use href="#half" transform="scale(2 1)" x="2.5"/>)svg", 3,
         2, Clear},
        {"what a <use> names draws where it stands too", half + R"(<use href="#half" x="5"/>)", 2},
        {"<use> passes its fill down",
         R"(<defs><rect id="r" width="10" height="10"/></defs><use href="#r" fill="red"/>)"},
        {"<use> of a <g>",
         R"(<defs><g id="g" fill="#f00">)" + rect + R"(/></g></defs><use href="#g"/>)"},
        {"<use> of a <use>", "<defs>" + half + R"(<use id="u" href="#half" x="5"/></defs>
            <use href="#u"/>)",
         7},
        {"a sheet styles what a <use> names where it is written, not its copy",
         R"(<style>g.face rect { fill: #00f }</style><defs>)" + rect +
             R"( id="r" fill="#f00"/></defs><g class="face"><use href="#r"/></g>)"},
        {"<defs> alone draws nothing", "<defs>" + half + "</defs>", 2, 2, Clear},
        {"<symbol> alone draws nothing", R"(<symbol id="s">)" + rect + R"( fill="#f00"/></symbol>)",
         2, 2, Clear},
        {"<clipPath> alone draws nothing", R"(<clipPath id="c">)" + rect + "/></clipPath>", 2, 2,
         Clear},
        {"<style> in character data", sheet + rect + R"( class="a"/>)"},
        {"a sheet beats a fill attribute", sheet + rect + R"( fill="#00f" class="a"/>)"},
        {"a sheet after what it styles", rect + R"( class="a"/>)" + sheet},
        {"a style attribute beats a sheet",
         "<style>.a { fill: #00f }</style>" + rect + R"( class="a" style="fill: #f00"/>)"},
        {"a style attribute beats a fill attribute after it",
         rect + R"( style="fill: #f00" fill="#00f"/>)"},
        {"!important in a sheet beats a style attribute",
         "<style>.a { fill: #f00 ! IMPORTANT }</style>" + rect +
             R"( class="a" style="fill: #00f"/>)"},
        {"!important in a style attribute beats one in a sheet",
         "<style>.a { fill: #00f !important }</style>" + rect +
             R"( class="a" style="fill: #f00 !important"/>)"},
        {"selector by #id", "<style>#i { fill: #f00 }</style>" + rect + R"( id="i"/>)"},
        {"selector by type", "<style>rect { fill: #f00 }</style>" + rect + "/>"},
        {"selector for any", "<style>* { fill: #f00 }</style>" + rect + "/>"},
        {"selectors grouped", "<style>.b, .a { fill: #f00 }</style>" + rect + R"( class="a"/>)"},
        {"a selector within", "<style>g .a { fill: #f00 } svg > .a { fill: #00f }</style><g>" +
                                  rect + R"( class="a"/></g>)"},
        {"a selector of a child",
         "<style>svg > g > rect { fill: #f00 }</style><g>" + rect + "/></g>"},
        {"two classes, one named", "<style>.a { fill: #f00 }</style>" + rect + R"( class="b a"/>)"},
        {"two classes, both named",
         "<style>.a.b { fill: #f00 } .b { fill: #00f }</style>" + rect + R"( class="a  b"/>)"},
        {"type and class",
         "<style>rect.a { fill: #f00 } .a { fill: #00f }</style>" + rect + R"( class="a"/>)"},
        {"#id beats a later .class",
         "<style>#i { fill: #f00 } .a { fill: #00f }</style>" + rect + R"( id="i" class="a"/>)"},
        {"the later of two rules alike",
         "<style>.a { fill: #00f }</style><style>.a { fill: #f00 }</style>" + rect +
             R"( class="a"/>)"},
        {"a width in a sheet",
         "<style>.a { width: 10px }</style>" + half +
             R"(<rect class="a" width="5" height="10" fill="#f00"/>)",
         7},
        {"a <use>'s x in a style", "<defs>" + half + R"(</defs><use href="#half" style="x: 5"/>)",
         7},
        {"an <a> draws as a <g>", R"(<a href="Tooth.svg" fill="#f00">)" + rect + "/></a>"},
        {"inherit in a style, over an attribute",
         R"(<g stroke="#f00" stroke-width="10"><path d="M0 5H10" stroke-width="1"
            style="stroke-width: inherit"/></g>)"},
        {"a stop's colour from a sheet", "<style>stop { stop-color: red }</style>" +
                                             std::string(R"svg(<linearGradient id="g"><stop/>
            </linearGradient>)svg") + rect + R"svg( fill="url(#g)"/>)svg"},
        {"none in capitals", rect + R"( fill="#f00"/>)" + rect + R"( fill="None"/>)"},
        {"fill-opacity in a sheet",
         "<style>.a { fill: #f00; fill-opacity: 0.5 }</style>" + rect + R"( class="a"/>)",
         2,
         2,
         {255, 0, 0, 127}},
        {"display none in a sheet",
         "<style>.a { display: none }</style>" + rect + R"( fill="#f00" class="a"/>)", 2, 2, Clear},
        {"visibility hidden", rect + R"( fill="#f00" visibility="hidden"/>)", 2, 2, Clear},
        {"visibility visible within hidden",
         R"(<g visibility="hidden">)" + rect + R"( fill="#f00" style="visibility: visible"/></g>)"},
        {"a gradient named by a sheet",
         red + "<style>.a { fill: url(#red) }</style>" + rect + R"( class="a"/>)"},
        {"a gradient named in quotes", red + rect + R"svg( style="fill: url( '#red' )"/>)svg"},
        {"a gradient after what it paints", rect + R"svg( fill="url(#red)"/>)svg" + red},
        {"a gradient by href", red + R"(<linearGradient id="also" href="#red"/>)" + rect +
                                   R"svg( fill="url(#also)"/>)svg"},
        {"a paint's colour for what is no gradient", rect + R"svg( fill="url(#nothing) red"/>)svg"},
        {"a comment in a style attribute",
         rect + R"( style="/* red */ fill: #f00 /* not blue */"/>)"},
        {"inherit in an attribute", R"(<g fill="#f00">)" + rect + R"( fill="inherit"/></g>)"},
        {"display none in capitals",
         rect + R"( fill="#f00"/>)" + rect + R"( fill="#00f" display="NONE"/>)"},
        {"visibility hidden in capitals",
         rect + R"( fill="#f00"/>)" + rect + R"( fill="#00f" style="visibility: Hidden"/>)"},
        {"fill-rule in capitals",
         R"(<path fill="#f00" fill-rule="EvenOdd" d="M0 0H10V10H0Z M1 1H9V9H1Z"/>)", 2, 2, Clear},
        {"an opacity within an opacity",
         R"(<g opacity="0.5">)" + rect + R"( fill="#f00" opacity="0.5"/></g>)",
         2,
         2,
         {255, 0, 0, 64}},
        {"an opacity that inherits its parent's",
         R"(<g opacity="0.5">)" + rect + R"( fill="#f00" opacity="inherit"/></g>)",
         2,
         2,
         {255, 0, 0, 64}},
        {"a <use>'s opacity over its copy's",
         R"(<defs><rect id="r" width="10" height="10" fill="#f00" opacity="0.5"/></defs>
            <use href="#r" style="opacity: 50%"/>)",
         2,
         2,
         {255, 0, 0, 64}},
        {"fill-opacity in a percentage",
         rect + R"( fill="#f00" fill-opacity="50%"/>)",
         2,
         2,
         {255, 0, 0, 127}},
        {"arc flags without blanks", R"(<path fill="#f00" d="M0 5a5 5 0 0110 0z"/>)", 5, 2},
        {"a width in a percentage", R"(<rect width="50%" height="100%" fill="#f00"/>)", 4, 8},
        {"href over xlink:href",
         red + R"(<linearGradient id="blue"><stop stop-color="#00f"/></linearGradient>
            <linearGradient id="also" href="#red" xlink:href="#blue"/>)" +
             rect + R"svg( fill="url(#also)"/>)svg"},
        {"paint-order with the fill first",
         rect + R"( fill="#f00" stroke="#00f" stroke-width="4" paint-order="fill markers"/>)"},
        {"mix-blend-mode normal", rect + R"( fill="#f00" style="mix-blend-mode: Normal"/>)"},
    };
    // Some pixels are chosen for what they rule out. With the inherited stroke width of 10, the
    // line at y 5 covers 0 to 10 and reaches pixel (2, 2); with its own width of 1 it would stop
    // at 4.5. In the EvenOdd path both squares run the same way round, so the inner one is a hole
    // only if the rule is understood. The arc's "0110" is read as flag 0, flag 1 and x 10, which
    // gives a half circle above y 5 that holds pixel (5, 2).
    for (const Case& each : cases) {
        // The content goes in as an argument, so the braces of its style sheets are not taken for
        // format fields. The xlink prefix is declared for the cases that use it. Without a viewBox
        // one unit is one pixel, so a case's x and y can be read off its shapes.
        const std::string svg = fmt::format(
            R"(<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink"
                width="10" height="10">{}</svg>)",
            each.inside);
        const Rgba colour = PixelAt(Drawn(svg), each.x, each.y);
        // The tolerance of 1 allows for rounding. Half opacity gives 127.5, and one half inside
        // another gives 0.5 * 0.5 * 255 = 63.75, expected as 64; an opacity applied once instead
        // of twice is far outside it.
        EXPECT_NEAR(colour[3], each.colour[3], 1) << each.form;
        if (each.colour[3] != 0) {
            // The last entry, alpha, is left out here because it has been compared above with its
            // tolerance; colours must match exactly.
            EXPECT_EQ(std::vector(colour.begin(), colour.end() - 1),
                      std::vector(each.colour.begin(), each.colour.end() - 1))
                << each.form;
        }
    }
}

// As a drawing program may save it: the doctype's entities, the SVG namespace under a prefix.
TEST(SdlSvgTest, DrawsAPictureWithTheEntitiesAndNamespacesThatItDeclares) {
    // Each picture is red only if its declarations are followed. In the first, &fill; expands to
    // "fill: &red;" and that to "fill: #f00", which beats the blue attribute; the ">" inside the
    // note must not end the doctype. In the second, every element carries the prefix. In the third
    // only the style does, and its text reads "g > rect { fill: #f00 }" once &gt; and &#35; are
    // replaced.
    const char* pictures[] = {
        R"(<?xml version="1.0" encoding="utf-8"?>
           <!DOCTYPE svg PUBLIC "-//W3C//DTD SVG 1.1//EN" "svg11.dtd" [
               <!ENTITY ns_svg "http://www.w3.org/2000/svg"> <!-- a note > -->
               <!ENTITY % unused "x"> <!ENTITY red "#f00"> <!ENTITY fill "fill: &red;">
           ]>
           <svg xmlns="&ns_svg;" width="10" height="10"><style>rect { &fill; }</style>
               <rect width="10" height="10" fill="#00f"/></svg>)",
        R"(<svg:svg xmlns:svg="http://www.w3.org/2000/svg" width="10" height="10"><svg:g
               fill="#f00"><svg:rect width="10" height="10"/></svg:g></svg:svg>)",
        R"(<svg xmlns:s="http://www.w3.org/2000/svg" width="10" height="10"><s:style>g &gt;
               rect { fill: &#35;f00 }</s:style><g><rect width="10" height="10"/></g></svg>)",
    };
    for (const char* picture : pictures) {
        EXPECT_EQ(PixelAt(Drawn(picture), 5, 5), (Rgba{255, 0, 0, 255})) << picture;
    }
}

// At 96 pixels to the inch, 7.5pt is 7.5 * 96 / 72 = 10, 1pc is 16 and 0.25in is 24. A sign and
// capitals in the unit change nothing.
TEST(SdlSvgTest, DrawsAPictureAtTheSizeThatItsUnitsGive) {
    struct Case {
        const char* width;
        int pixels;
    };
    for (const auto& [width, pixels] :
         {Case{"10", 10}, {"+10PX", 10}, {"7.5pt", 10}, {"1pc", 16}, {"0.25in", 24}}) {
        // The square of 10 px fills what is 10 px wide, and a part of what is wider.
        const engine::Bitmap bitmap =
            Drawn(fmt::format(R"(<svg width="{0}" height="{0}"><rect width="10" height="10"
                fill="#f00"/></svg>)",
                              width));
        // Asserted, since the lookups below index by this size and would read the wrong pixels in
        // a bitmap of another width.
        ASSERT_EQ(bitmap.width, pixels) << width;
        EXPECT_EQ(bitmap.height, pixels) << width;
        EXPECT_EQ(PixelAt(bitmap, 9, 9)[3], 255) << width;
        // A larger size adds room and does not stretch the content: at 24 wide the square still
        // ends at 10, so pixel (23, 23) is clear. At 10 wide the corner is the square's own last
        // pixel.
        EXPECT_EQ(PixelAt(bitmap, pixels - 1, pixels - 1)[3], pixels == 10 ? 255 : 0) << width;
    }
}

// The content is 20 by 10, red on the left and blue on the right, in a picture of 10 by 10. Fitted
// whole, it is halved to a band of 10 by 5.
TEST(SdlSvgTest, PlacesAViewBoxAsSvgPlacesItInAPictureOfAnotherShape) {
    struct Case {
        // The attributes to put on the svg element, written out whole so that a case can leave out
        // preserveAspectRatio.
        const char* view;
        int x, y;
        Rgba colour;
    };
    constexpr Rgba Red{255, 0, 0, 255};
    constexpr Rgba Blue{0, 0, 255, 255};
    constexpr Rgba Clear{0, 0, 0, 0};
    // By default the band is centred, from y 2.5 to 7.5, so rows 1 and 8 are clear. xMinYMin moves
    // it to 0 to 5, which paints row 1 and clears row 7. "none" halves the width alone and fills
    // all ten rows. "slice" keeps the scale at 1 and cuts off half the width: xMax leaves the blue
    // half, xMin the red. A value that is not understood, "sideways", counts as the default.
    const Case cases[] = {
        {R"(viewBox="0 0 20 10")", 2, 5, Red},
        {R"(viewBox="0 0 20 10")", 7, 5, Blue},
        {R"(viewBox="0 0 20 10")", 2, 1, Clear},
        {R"(viewBox="0 0 20 10")", 2, 8, Clear},
        {R"(viewBox="0,0,20,10" preserveAspectRatio="xMinYMin meet")", 2, 1, Red},
        {R"(viewBox="0 0 20 10" preserveAspectRatio="xMinYMin")", 2, 7, Clear},
        {R"(viewBox="0 0 20 10" preserveAspectRatio="none")", 2, 9, Red},
        {R"(viewBox="0 0 20 10" preserveAspectRatio="xMaxYMax slice")", 2, 5, Blue},
        {R"(viewBox="0 0 20 10" preserveAspectRatio="xMinYMax slice")", 8, 5, Red},
        {R"(viewBox="10 0 10 10")", 2, 5, Blue},
        {R"(viewBox="0 0 20 10" preserveAspectRatio="sideways")", 2, 1, Clear},
    };
    for (const auto& [view, x, y, colour] : cases) {
        const engine::Bitmap bitmap =
            Drawn(fmt::format(R"(<svg width="10" height="10" {}><rect width="10" height="10"
                fill="#f00"/><rect x="10" width="10" height="10" fill="#00f"/></svg>)",
                              view));
        // What is clear has no colour to compare.
        Rgba drawn = PixelAt(bitmap, x, y);
        if (colour[3] == 0) {
            // The drawn alpha is kept, so a pixel that should be clear but is painted still fails.
            drawn = {0, 0, 0, drawn[3]};
        }
        EXPECT_EQ(drawn, colour) << view << " at " << x << ", " << y;
    }
    // A percentage is of the viewBox, not of the size.
    const engine::Bitmap half = Drawn(R"(<svg width="10" height="10" viewBox="0 0 20 20">
        <rect x="50%" width="50%" height="100%" fill="#f00"/></svg>)");
    // Half of the viewBox's 20 units is 10, and at half scale the rect covers pixels 5 to 10
    // across. Taken of the size instead, it would cover 2.5 to 5 and leave pixel 7 clear.
    EXPECT_EQ(PixelAt(half, 7, 5), (Rgba{255, 0, 0, 255}));
    EXPECT_EQ(PixelAt(half, 2, 5)[3], 0);
}

// What draws today must draw the same once a sprite has rewritten it.
TEST(SdlSvgTest, DrawsEveryShippedPictureAsItsOwnTextDraws) {
    int pictures = 0;
    for (const auto& entry :
         std::filesystem::recursive_directory_iterator(ShippedAssetFolder() + "/Sprites")) {
        // The sprite folders may hold other kinds of file, which are passed over and not counted.
        if (entry.path().extension() != ".svg") {
            continue;
        }
        std::stringstream text;
        text << std::ifstream(entry.path()).rdbuf();
        const engine::SvgDrawing drawing = engine::ReadSvg(text.str());
        backends::SdlSvg svg;
        // Both texts are drawn at the same width of 64, whatever size the file gives, and compared
        // in every channel of every pixel. A difference that shows only at another width would not
        // be noticed here.
        EXPECT_EQ(svg.Rasterise(drawing.svg, 64).pixels, svg.Rasterise(text.str(), 64).pixels)
            << entry.path();
        ++pictures;
    }
    // Keeps the test from passing on an empty or misplaced folder, where the loop would compare
    // nothing.
    EXPECT_GT(pictures, 40);
}

TEST(SdlSvgTest, RefusesWhatIsNoPicture) {
#if __has_feature(address_sanitizer)
    // SDL2_image 2.6 itself leaks 16 bytes when it refuses a picture.
    const __lsan::ScopedDisabler unchecked;
#endif
    // The text skips engine::ReadSvg, so the refusal has to come from the rasteriser itself, as an
    // exception and not as an empty bitmap.
    EXPECT_THROW(backends::SdlSvg().Rasterise("nonsense", 40), std::runtime_error);
}
