/*
 * Checks how sprites are read from SVG, turned into triangles, kept in the atlas and drawn by
 * canvases, and how text is measured, fitted and tagged. The fixture gives the runtime a recording
 * rasteriser, so a test can follow a picture from its file through LoadAsset to a component's mesh
 * without real drawing. PlaceGraphic builds a component from JSON, and BoxOf reduces its vertices
 * to a rectangle to compare. The tests of broken pictures load one table entry at a time and
 * compare how the error begins. The mesh tests count on six vertices, two triangles, for each
 * rectangle or glyph.
 */
#include <fmt/core.h>

#include "engine/assets/asset_library.h"
#include "engine/ui/atlas.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/canvas_mesh.h"
#include "engine/ui/canvas_service.h"
#include "engine/ui/image.h"
#include "engine/ui/mesh_effect.h"
#include "engine/ui/text.h"
#include "support/interface_test.h"

using namespace engine;
using testing::ElementsAre;

namespace {

// Starts with the corners turned inside out, so the first vertex replaces both. An empty span
// leaves them so, from 1e9 to -1e9.
Rect BoxOf(std::span<const GraphicVertex> vertices) {
    Vec2 min(1e9f);
    Vec2 max(-1e9f);
    for (const GraphicVertex& vertex : vertices) {
        min = glm::min(min, vertex.position);
        max = glm::max(max, vertex.position);
    }
    return Rect::FromCorners(min, max);
}

/// Draws every sprite as a blank square, and notes the widths asked for.
struct RecordingSvg final : SvgBackend {
    // The bytes are value-initialised, so every pixel is zero: tests can judge sizes and places
    // with this backend, but not what a picture looks like.
    Bitmap Rasterise(std::string_view, int width) override {
        widths.push_back(width);
        return {width, width, std::vector<std::uint8_t>(width * width * Bitmap::Channels)};
    }

    std::vector<int> widths;
};

class GraphicTest : public InterfaceTest {
protected:
    // Frame has traps for a careless reader: stroke-width stands before width, the root's tag runs
    // over a line break, height is in single quotes, and an inner rect has a width of its own.
    GraphicTest() {
        AddFile("Frame.svg", R"(<?xml version="1.0"?><svg stroke-width="3" width="100"
                                height = '100' data-border="10 20 30 40"><rect width="1"/></svg>)");
        AddFile("Dot.svg", R"(<svg width="100" height="100"/>)");
        // The member svg is declared further down but already set, as member initialisers run
        // before the constructor's body.
        GetRuntime().Provide<SvgBackend>(svg);
    }

    // Places an object with a T and returns that component. With pivot 0 and a size of 400 by 200,
    // its rectangle runs from (0, 0) at the lower left to (400, 200), which the numbers in the
    // tests build on. The text in fields goes between the component's braces, so it may be empty
    // and brings no outer braces.
    template <class T>
    T& PlaceGraphic(const std::string& fields) {
        const std::string json = R"({"rect": {"pivot": [0, 0], "size": [400, 200]}, ")" +
                                 TypeOf<T>().Name() + "\": {" + fields + "}}";
        return *Place(json).template GetComponent<T>();
    }

    float WidthOf(const std::string& text) {
        Text& label = PlaceGraphic<Text>("");
        label.SetText(text);
        return label.PreferredSize(0);
    }

    std::shared_ptr<RecordingSvg> svg = std::make_shared<RecordingSvg>();
};

TEST_F(GraphicTest, ASpriteReadsItsSizeInPxAndRefusesAnotherAtTheLineOfItsRoot) {
    const auto frame = LoadAsset<Sprite>("Frame");
    EXPECT_EQ(frame->Size(), Vec2(100));
    EXPECT_EQ(frame->Border(), Vec4(10, 20, 30, 40));
    // A point is 4/3 px, so 7.5pt gives 10 px, and 0.75pt in the border gives 1 px.
    AddFile("Points.svg", R"(<svg width="7.5pt" height="256px" data-border="1px 0 0.75pt 0"/>)");
    EXPECT_EQ(LoadAsset<Sprite>("Points")->Size(), Vec2(10, 256));
    EXPECT_EQ(LoadAsset<Sprite>("Points")->Border(), Vec4(1, 0, 1, 0));
    const std::pair<std::string, std::string> broken[] = {
        {"", "Broken.svg: has no <svg> element"},
        {"<!-- a note -->\n<html/>", "Broken.svg:2: has no <svg> element"},
        {"<!DOCTYPE svg [\n<!ENTITY r \"<rect/>\">\n]>\n<svg width=\"5\" height=\"5\">&r;",
         R"(Broken.svg:4: the entity "r" holds elements, which are not drawn)"},
        {R"(<svg width="100%" height="5">)", R"(Broken.svg:3: the picture's "width" must be a )"
                                             "number, which means px, or a number in px, pt"},
        {"<svg width=\"5\" height=\"1em\">\n<rect fill=\"tomatoe\"/>",
         R"(Broken.svg:3: the picture's "height" must be)"},
        {R"(<svg width="0" height="5">)", R"(Broken.svg:3: the picture's "width" must be)"},
        {R"(<svg width="" height="5">)", R"(Broken.svg:3: the picture's "width" must be)"},
        {R"(<svg viewBox="0 0 5 5" height="5">)", R"(Broken.svg:3: the picture has no "width")"},
        {"<svg\nwidth=\"5\">", R"(Broken.svg:3: the picture has no "height")"},
        {"<svg width=\"5\"\nheight=\"1em\">", R"(Broken.svg:4: the picture's "height" must be)"},
        {"<svg width=\"5\" height=\"5\"\nviewBox=\"0 0 5\">",
         R"(Broken.svg:4: the picture's "viewBox" must be four numbers)"},
        {"<svg width=\"5\" height=\"5\"\ndata-border=\"3 1 3 1\">",
         R"(Broken.svg:4: "data-border" must be four lengths that fit the picture)"},
        {R"(<svg width="5" height="5" viewBox="0 0 5">)",
         R"(Broken.svg:3: the picture's "viewBox" must be four numbers)"},
        {R"(<svg width="5" height="5" viewBox="0 0 -5 5">)",
         R"(Broken.svg:3: the picture's "viewBox" must be four numbers)"},
        {R"(<svg width="5" height="5" data-border="1 1 1">)",
         R"(Broken.svg:3: "data-border" must be four lengths)"},
        {R"(<svg width="5" height="5" data-border="3 1 3 1">)",
         R"(Broken.svg:3: "data-border" must be four lengths that fit the picture)"},
    };
    for (const auto& [root, mistake] : broken) {
        const std::string picture = root.empty() || root.starts_with("<!--")
                                        ? root
                                        : "<?xml version=\"1.0\"?>\n\n" + root + "</svg>";
        AddFile("Broken.svg", picture);
        try {
            LoadAsset<Sprite>("Broken");
            ADD_FAILURE() << root;
        } catch (const AssetError& error) {
            EXPECT_THAT(error.what(), testing::StartsWith(mistake)) << root;
        }
    }
}

TEST_F(GraphicTest, ASpriteGivesItsColoursAsHexAndItsSheetsOnTheElements) {
    // What the comments and the text say is no colour, nor an <svg> in a comment the picture.
    AddFile("Named.svg", R"svg(<?xml version="1.0"?><!-- fill: tomatoe, as <svg> says -->
    <svg width="4" height="4"><title>fill: the enamel</title>
      <style><![CDATA[ /* fill: by part */ .a { fill: Olive } ]]></style>
      <rect class="a" fill="Tomato" stroke = 'rgb(100%, 0%, 50%)'/>
      <rect fill="Tomato" style="stroke: RED"/><rect fill="#ABC" stroke="None"/>
      <linearGradient id="g"><stop stop-color="rgb( 0 , 128 , 255 )"/></linearGradient></svg>)svg");
    // Olive from the sheet wins over the Tomato attribute. In rgb(100%, 0%, 50%), half of 255 is
    // 127.5 and rounds up to 128, which is 80 in hex. A colour already in hex keeps its case,
    // while None becomes none.
    const std::string svg = LoadAsset<Sprite>("Named")->Svg();
    // The attribute that a sheet overrides is left out.
    for (const char* hex : {R"(<rect stroke="#ff0080" style="fill:#808000;">)",
                            R"(<rect fill="#ff6347" style="stroke:#ff0000;">)",
                            R"(fill="#ABC" stroke="none")", R"(stop-color="#0080ff")"}) {
        EXPECT_THAT(svg, testing::HasSubstr(hex));
    }
    // The title's "fill: the enamel" is not refused as a colour, and is left out of the result
    // with the title.
    EXPECT_THAT(svg, testing::Not(testing::HasSubstr("enamel")));
}

// Each mistake at its own line, however the lines end, and one in the markup at its column.
TEST_F(GraphicTest, ASpriteRefusesWhatWouldDrawOtherwiseAtItsLine) {
    // Below a first line that opens the picture, but for a whole picture, which begins "<?xml".
    const std::pair<std::string, std::string> broken[] = {
        {R"(<rect fill="tomatoe"/></svg>)", R"(Broken.svg:2: the colour "tomatoe" does not draw)"},
        {"<rect/>\n<rect style=\"stroke:currentColor\"/></svg>",
         R"(Broken.svg:3: the colour "currentColor")"},
        {R"svg(<rect fill="rgba(1, 2, 3, 0.5)"/></svg>)svg",
         "Broken.svg:2: the colour \"rgba(1, 2, 3, 0.5)\" does not draw: give it as #rgb, #rrggbb"},
        {R"(<rect fill="#ff000080"/></svg>)", R"(Broken.svg:2: the colour "#ff000080")"},
        {R"svg(<rect fill="rgb(300, 0, 0)"/></svg>)svg",
         R"svg(Broken.svg:2: the colour "rgb(300, 0, 0)")svg"},
        {R"svg(<rect fill="rgb(nan, 0, 0)"/></svg>)svg",
         R"svg(Broken.svg:2: the colour "rgb(nan, 0, 0)")svg"},
        {"<style>\n.unused { stroke: tomatoe }</style></svg>",
         R"(Broken.svg:3: the colour "tomatoe")"},
        // A mistake in the markup at its column too, at the character where it is.
        {R"(<rect/><g><rect/>)", "Broken.svg:2:8: ends early: this <g> is not closed"},
        {R"(<g><rect/></svg>)", "Broken.svg:2:11: closes <svg>, where <g> of line 2 is open"},
        {R"(<g><rect/></g><rect fill="#fff)", "Broken.svg:2:15: ends early, within this tag"},
        {"<rect/> <!-- a note", "Broken.svg:2:9: ends early, within what begins here"},
        {"<rect/>< rect/></svg>", "Broken.svg:2:8: has a '<' that begins no tag"},
        {"<rect\n x=\"0\" fill=red/></svg>", "Broken.svg:3:8: <rect> has a broken attribute here"},
        {"</svg>\n<rect/>", "Broken.svg:3: <rect> stands outside the <svg>"},
        {"<rect fill=\"#fff\" x=\"0\"\n  fill=\"#000\"/></svg>",
         R"(Broken.svg:3:3: <rect> has "fill" twice: give each attribute once)"},
        {"<use\nhref=\"#nothing\"/></svg>",
         R"(Broken.svg:3: the <use> names "#nothing", which is no element of the picture)"},
        {"<use\nxlink:href=\"Other.svg#tooth\"/></svg>",
         R"(Broken.svg:3: the <use> names "Other.svg#tooth", which is no element)"},
        {"<rect/><use/></svg>", "Broken.svg:2: this <use> names nothing to draw"},
        {"<g id=\"a\">\n<g><use href=\"#a\"/></g></g></svg>",
         "Broken.svg:3: this <use> names itself or what holds it"},
        {"<defs><g id=\"a\"><use href=\"#b\"/></g>\n<g id=\"b\"><use href=\"#a\"/></g></defs>"
         "<use href=\"#b\"/></svg>",
         "Broken.svg:2: this <use> names itself or what holds it"},
        {"<symbol id=\"s\"/>\n<use href=\"#s\"/></svg>",
         "Broken.svg:3: the <use> names a <symbol>, which clips what it draws to its box"},
        {"<linearGradient id=\"g\"/>\n<use href=\"#g\"/></svg>",
         "Broken.svg:3: the <use> names a <linearGradient>, which draws nothing"},
        {"<rect id=\"r\"/>\n<use href=\"#r\" x=\"50%\"/></svg>",
         R"(Broken.svg:3: the <use>'s "x" must be a number, which means px)"},
        {"<style>.a { fill: #fff }\n.a:hover, g.b { fill: red }</style></svg>",
         R"(Broken.svg:3: the selector ".a:hover" does not draw: a selector names elements by )"
         "type, .class and #id"},
        {"<style>\n\n  rect[x] { fill: red }</style></svg>",
         R"(Broken.svg:4: the selector "rect[x]")"},
        {"<style>.a ~ .b { fill: red }</style></svg>", R"(Broken.svg:2: the selector ".a ~ .b")"},
        {"<style><![CDATA[\n@media print { .a { fill: red } }]]></style></svg>",
         "Broken.svg:3: the style sheet's @media does not draw"},
        {"<style>.a { fill: red }\n}</style></svg>", "Broken.svg:3: the style sheet has no rule"},
        {"<g>\n<text>Hi</text></g></svg>",
         "Broken.svg:3: <text> does not draw: the drawing knows "
         "no text"},
        {"<image href=\"Tooth.png\"/></svg>", "Broken.svg:2: <image> does not draw"},
        {"<switch><rect/></switch></svg>", "Broken.svg:2: <switch> does not draw"},
        {"<svg width=\"2\" height=\"2\"/></svg>", "Broken.svg:2: <svg> does not draw"},
        {"<rect\nclip-path=\"url(#c)\"/></svg>", R"(Broken.svg:3: "clip-path" does not draw)"},
        {"<style>.a { filter: blur(2px) }</style></svg>",
         R"(Broken.svg:2: "filter" does not draw)"},
        {"<rect style=\"mask: url(#m)\"/></svg>", R"(Broken.svg:2: "mask" does not draw)"},
        {"<path\nmarker-end=\"url(#m)\"/></svg>", R"(Broken.svg:3: "marker-end" does not draw)"},
        {"<style>\n.a { d: path('M0 0H4') }</style></svg>",
         R"(Broken.svg:3: a path's "d" does not draw from a style)"},
        {"<use href=\"#r\" style=\"y: 1em\"/><rect id=\"r\"/></svg>",
         R"(Broken.svg:2: the <use>'s "y" must be)"},
        {"<circle r=\"5\"\nstyle=\"fill: red\" cx=\"1em\"/></svg>",
         R"(Broken.svg:3: the length "1em" is of a font, which each drawing sizes its own way)"},
        {"<rect fill=\"\n  tomatoe\"/></svg>", R"(Broken.svg:3: the colour "tomatoe")"},
        {"<rect\nx=\"&w;\"/></svg>",
         R"(Broken.svg:3:4: names the entity "&w;", which the picture's doctype does not declare)"},
        {"<rect style=\"fill: &#35;fff;\nstroke: tomatoe\"/></svg>",
         R"(Broken.svg:3: the colour "tomatoe")"},
        {"<style>g &gt; rect { fill: #fff }\n.b { fill: &#116;omatoe }</style></svg>",
         R"(Broken.svg:3: the colour "tomatoe")"},
        {"<g xmlns:s=\"http://www.w3.org/2000/svg\">\n<s:text>Hi</s:text></g></svg>",
         "Broken.svg:3: <text> does not draw"},
        {"<rect\npaint-order=\"stroke\"/></svg>",
         R"(Broken.svg:3: "paint-order" that paints the stroke before the fill does not draw)"},
        {"<rect style=\"fill: red;\n/* in part */ mix-blend-mode: multiply\"/></svg>",
         R"(Broken.svg:3: "mix-blend-mode" does not draw)"},
        {"<rect style=\"/* tomatoe */\nfill: tomato\"/><rect\nfill=\"tomatoe\"/></svg>",
         R"(Broken.svg:4: the colour "tomatoe")"},
        {"<rect\nfill=\"url(#nothing)\"/></svg>",
         R"svg(Broken.svg:3: the paint "url(#nothing)" names no element of the picture)svg"},
        {"<pattern id=\"p\"/>\n<rect style=\"fill: url(#p)\"/></svg>",
         R"svg(Broken.svg:3: the paint "url(#p)" names a <pattern>, which does not draw)svg"},
        // The first mistake by its place, though another kind is found first.
        {"<rect fill=\"tomatoe\"/>\n<style>.a:hover { fill: red }</style></svg>",
         "Broken.svg:2: the colour"},
        {"<style>.a { fill: tomatoe }</style>\n<rect fill=\"tomato\"/><rect fill=\"teal0\"/></svg>",
         R"(Broken.svg:2: the colour "tomatoe")"},
        {"<use href=\"#r\"/>\n<rect fill=\"tomatoe\"/></svg>", "Broken.svg:2: the <use> names"},
        // A picture written on one line, as programs export it, whole: its columns count
        // characters, not bytes.
        {R"(<?xml version="1.0" encoding="UTF-8"?><svg xmlns="http://www.w3.org/2000/svg" )"
         R"(width="4" height="4"><title>Zähne – ein Bild</title><rect fill="#fff" x="1" x="2"/>)"
         "</svg>",
         R"(Broken.svg:1:155: <rect> has "x" twice)"},
        {R"(<?xml version="1.0"?><svg width="4" height="4"><desc>Zähne</desc><g><rect/></svg>)",
         "Broken.svg:1:76: closes <svg>, where <g> of line 1 is open"},
        {R"(<?xml version="1.0"?><svg width="4" height="4"><desc>Zähne</desc>)"
         R"(<rect fill="tomatoe"/></svg>)",
         R"(Broken.svg:1: the colour "tomatoe" does not draw)"},
    };
    // A carriage return with a line feed must count as one line end, not two, or the expected
    // lines would shift.
    for (const std::string_view lineEnd : {"\n", "\r\n", "\r"}) {
        // Columns count from 1. In the one-line picture with an unclosed g, the prologue's 21
        // characters, the svg tag's 26, the desc's 18, the g's 3 and the rect's 7 make 75, so the
        // wrong closing tag stands at 76. Counted in bytes, the ä would make it 77.
        for (const auto& [body, mistake] : broken) {
            std::string picture =
                body.starts_with("<?xml") ? body : "<svg width=\"4\" height=\"4\">\n" + body;
            // The search goes on after the whole new ending. One character after the match, it
            // would find the line feed of the ending just put in, again and again, and not finish.
            for (std::size_t at = picture.find('\n'); at != picture.npos;
                 at = picture.find('\n', at + lineEnd.size())) {
                picture.replace(at, 1, lineEnd);
            }
            AddFile("Broken.svg", picture);
            try {
                LoadAsset<Sprite>("Broken");
                ADD_FAILURE() << body;
            } catch (const AssetError& error) {
                EXPECT_THAT(error.what(), testing::StartsWith(mistake))
                    << body << " with lines ending in " << testing::PrintToString(lineEnd);
            }
        }
    }
}

// The copies that <use> makes and the sheets' matching stay in step with the picture's size.
TEST_F(GraphicTest, ASpriteRefusesAPictureThatWouldGrowOrTakeTooLongToRead) {
    // Each group uses the one before it twice, so u1 draws 2 rects, u2 draws 4 and u30 would draw
    // 2^30, over a thousand million, from a short text.
    std::string copies = R"(<svg width="4" height="4"><defs><rect id="u0" width="1"/>)";
    for (int i = 1; i <= 30; ++i) {
        copies +=
            fmt::format(R"(<g id="u{}"><use href="#u{}"/><use href="#u{}"/></g>)", i, i - 1, i - 1);
    }
    // Every rule matches every rect, as each has class a and lies within the g: 5000 rules by 5000
    // rects make 25 million matches.
    std::string rules = "<svg width=\"4\" height=\"4\">\n<style>";
    std::string elements = "<g>";
    for (int i = 0; i < 5000; ++i) {
        rules += "g .a { fill: #fff }";
        elements += R"(<rect class="a"/>)";
    }
    std::string laughs = "<!DOCTYPE svg [<!ENTITY l0 \"lol\">";
    // Each entity ten of the one before it.
    for (int i = 1; i <= 8; ++i) {
        std::string tenfold;
        for (int copy = 0; copy < 10; ++copy) {
            tenfold += fmt::format("&l{};", i - 1);
        }
        laughs += fmt::format("\n<!ENTITY l{} \"{}\">", i, tenfold);
    }
    std::string deep = "<svg width=\"4\" height=\"4\">";
    for (int i = 0; i < 1000; ++i) {
        deep += "\n<g>";
    }
    const std::pair<std::string, std::string> broken[] = {
        {copies + "</defs>\n<use href=\"#u30\"/></svg>",
         "Broken.svg:1: this <use> makes the picture grow past 16 times its size"},
        {rules + "</style>" + elements + "</g></svg>",
         "Broken.svg:2: the style sheets would take longer to match"},
        {deep, "Broken.svg:257: this <g> lies more than 256 elements deep"},
        {laughs + "]>\n<svg width=\"4\" height=\"4\"><rect class=\"&l8;\"/></svg>",
         "Broken.svg:7: the entities would make the picture grow past 16 times its size"},
    };
    for (const auto& [picture, mistake] : broken) {
        AddFile("Broken.svg", picture);
        try {
            LoadAsset<Sprite>("Broken");
            ADD_FAILURE() << mistake;
        } catch (const AssetError& error) {
            EXPECT_THAT(error.what(), testing::StartsWith(mistake));
        }
    }
}

// The border 10 20 30 40 reads left, bottom, right, top. The mesh begins with the lower left
// corner and ends with the upper right one, which starts at 400 - 30 = 370 and 200 - 40 = 160.
TEST_F(GraphicTest, ABorderKeepsItsShapeAndShrinksOnlyWhereItDoesNotFit) {
    Image& image = PlaceGraphic<Image>(R"("sprite": "Frame")");
    EXPECT_THAT(BoxOf(std::span(image.Mesh()).first(6)), IsRect(0, 0, 10, 20));
    EXPECT_THAT(BoxOf(std::span(image.Mesh()).last(6)), IsRect(370, 160, 30, 40));
    // A height of 30 cannot hold 20 + 40 = 60, so the border shrinks by half. It does so in width
    // too, though there is room, to keep its shape: the 30 by 40 corner becomes 15 by 20.
    image.GetRectTransform().SetSize({400, 30});
    EXPECT_THAT(BoxOf(std::span(image.Mesh()).last(6)), IsRect(385, 10, 15, 20));
}

// The fill keeps the part next to its origin: a quarter from the left is x 0 to 100, half from the
// right starts at 200, and a quarter from the top is the 50 units above y = 150. The square Dot,
// its aspect kept, becomes 200 by 200 with 100 free on either side.
TEST_F(GraphicTest, AnImageCoversWhatItsFillAndAspectLeave) {
    const std::pair<std::string, Rect> cases[] = {
        {R"("fillAmount": 0.25)", {0, 0, 100, 200}},
        {R"("sprite": "Frame", "fillAmount": 0.5, "fillOrigin": "Right")", {200, 0, 200, 200}},
        {R"("fillAmount": 0.25, "fillOrigin": "Top")", {0, 150, 400, 50}},
        {R"("sprite": "Dot", "preserveAspect": true)", {100, 0, 200, 200}},
    };
    for (const auto& [fields, box] : cases) {
        EXPECT_THAT(BoxOf(PlaceGraphic<Image>(fields).Mesh()),
                    IsRect(box.x, box.y, box.width, box.height))
            << fields;
    }
}

TEST_F(GraphicTest, SpritesAreRasterisedOnceForTheSizeAtWhichTheyShow) {
    Image& image = PlaceGraphic<Image>(R"("sprite": "Dot")");
    image.Mesh(1);
    // At 390 units the picture of 400 px still serves, so the next call adds no width to the list.
    image.GetRectTransform().SetSize({390, 200});
    image.Mesh(1);
    // 390 units at scale 2 are 780 px, yet 800 is asked for: widths are rounded up, so that nearby
    // sizes share a picture.
    image.Mesh(2);
    // 39000 px would not fit a page, so the width must be held to the page's size.
    image.Mesh(100);
    EXPECT_THAT(svg->widths, ElementsAre(400, 800, testing::Le(Atlas::PageSize)));
}

TEST_F(GraphicTest, ACrowdedAtlasStartsAfreshAndItsGraphicsFollow) {
    Atlas& atlas = RunScoped<Atlas>();
    for (const char* name : {"A", "B", "C", "D", "E"}) {
        AddFile(std::string(name) + ".svg", R"(<svg width="1100" height="1100"/>)");
        // Finding a sprite puts it into the atlas. No two of these fit one page, so A to E take
        // pages 0 to 4.
        atlas.Find(*LoadAsset<Sprite>(name), 1);
    }
    Image& image = PlaceGraphic<Image>(R"("sprite": "E")");
    image.GetRectTransform().SetSize({1100, 1100});
    EXPECT_EQ(image.Mesh().front().page, 4);
    // Nothing in the image itself changes here, but its mesh still points at page 4, so it must
    // notice that the atlas was cleared. E alone is asked for again and lands on page 0.
    atlas.ClearIfCrowded();
    EXPECT_EQ(image.Mesh().front().page, 0);
}

TEST_F(GraphicTest, SmallPicturesShareAPageHoweverManyLargeOnesComeBetween) {
    Atlas& atlas = RunScoped<Atlas>();
    const int firstPage = atlas.White().page;
    for (const char* name : {"A", "B", "C"}) {
        AddFile(std::string(name) + ".svg", R"(<svg width="1000" height="1000"/>)");
        const auto sprite = LoadAsset<Sprite>(name);
        // Each pass puts in a large picture first. The small one, 1000 * 0.125 = 125 px wide, must
        // still go to the first page and not to a later one.
        EXPECT_NE(atlas.Find(*sprite, 1).page, firstPage);
        EXPECT_EQ(atlas.Find(*sprite, 0.125f).page, firstPage);
    }
}

TEST_F(GraphicTest, AShadowLiesUnderItsGraphicWhileEnabled) {
    Image& image = PlaceGraphic<Image>(R"("alpha": 0.5)");
    // Builds a mesh before there is a shadow, so the checks below fail if adding the component
    // leaves the old mesh in use.
    image.Mesh();
    Shadow& shadow = image.GetSceneObject().AddComponent<Shadow>();
    shadow.SetOffset({3, -4});
    // Six vertices for the shadow and six for the image. This ends the test on failure, as
    // first(6) below needs that many.
    ASSERT_EQ(image.Mesh().size(), 12u);
    // The shadow comes first in the mesh and so is painted under the image, moved by its offset at
    // the same size.
    EXPECT_THAT(BoxOf(std::span(image.Mesh()).first(6)), IsRect(3, -4, 400, 200));
    EXPECT_EQ(image.Mesh().front().color, Color::Black().WithAlpha(0.25f));
    EXPECT_EQ(image.Mesh().back().color, image.GetColor());
    shadow.SetEnabled(false);
    EXPECT_EQ(image.Mesh().size(), 6u);
}

TEST_F(GraphicTest, TextIsKernedAndReadAsUtf8) {
    EXPECT_LT(WidthOf("AV"), WidthOf("A") + WidthOf("V") - 1);
    // é is two bytes in UTF-8. Read byte by byte it would give two glyphs and be clearly wider
    // than e.
    EXPECT_NEAR(WidthOf("é"), WidthOf("e"), 1);
    EXPECT_EQ(WidthOf("wide one\nshort"), WidthOf("wide one"));
    // Neither 0xff nor a 0xc3 without its second byte is valid UTF-8, yet they take up width
    // instead of vanishing or ending the text.
    EXPECT_GT(WidthOf("a\xff\xc3"), WidthOf("a"));
    EXPECT_EQ(WidthOf(""), 0);
}

TEST_F(GraphicTest, TextWrapsShrinksAndAlignsWithinItsRectangle) {
    const std::string words = R"("text": "ONE TWO THREE", "fontSize": 80, )";
    Text& wrapped = PlaceGraphic<Text>(words + R"("wrap": true, "alignment": "TopLeft")");
    // Two lines of size 80 fit the height of 200, so wrapping alone is enough and the font keeps
    // its size.
    EXPECT_EQ(wrapped.LineCount(), 2);
    EXPECT_EQ(wrapped.FittedFontSize(), 80);
    EXPECT_NEAR(BoxOf(wrapped.Mesh()).x, 0, 6);
    // y runs upwards, so text at the top ends near 200. The tolerance leaves room for the gap
    // between a letter and the edge of its line.
    EXPECT_NEAR(BoxOf(wrapped.Mesh()).Max().y, 190, 10);

    // Unwrapped, the words are wider than 400, as the check with shrinking off shows, so the font
    // shrinks until they fit. By default the text is centred, here on (200, 100).
    const Rect shrunk = BoxOf(PlaceGraphic<Text>(words + R"("outlineWidth": 20)").Mesh());
    EXPECT_NEAR(shrunk.width, 392, 10);
    EXPECT_LT(glm::distance(shrunk.Center(), Vec2(200, 100)), 2);
    EXPECT_GT(BoxOf(PlaceGraphic<Text>(words + R"("shrinkToFit": false)").Mesh()).width, 500);
}

TEST_F(GraphicTest, OnlyARichTextLabelReadsTags) {
    const std::string text =
        R"("text": "a<color=red><b>b</b><color=#00ff0080>c</color></color><i>")";
    const GraphicMesh& mesh = PlaceGraphic<RichTextLabel>(text).Mesh();
    // The glyphs are a, b, c and the three characters of the i tag, which is never closed and so
    // stays text.
    ASSERT_EQ(mesh.size(), 6u * std::string("abc<i>").size());
    // Glyph n starts at vertex 6n: 6 is b, 12 is c and 18 is the "<" after them. The inner colour
    // replaces the outer red for c, and white returns once both tags have closed.
    EXPECT_EQ(mesh[6].color, (Color{1, 0, 0, 1}));
    EXPECT_EQ(mesh[12].color, (Color{0, 1, 0, 128 / 255.0f}));
    EXPECT_EQ(mesh[18].color, Color::White());
    // A plain Text draws the tags as written, which makes 57 characters instead of 6.
    EXPECT_GT(PlaceGraphic<Text>(text).Mesh().size(), 6u * 50);
}

TEST_F(GraphicTest, ACanvasIsOneBatchThatIsRebuiltOnlyAfterAChange) {
    const Canvas& canvas = *PlaceCanvas(R"(
        {"name": "Window", "rect": {"position": [200, 0]}, "RectMask": {}, "CanvasGroup": {"alpha": 0.5},
         "children": [{"rect": {"size": [900, 900]}, "Image": {"sprite": "Frame"}},
                      {"name": "Label", "rect": {}, "Text": {"text": "Hi"}}]})")
                                .GetComponent<Canvas>();
    CanvasMesh mesh;
    EXPECT_TRUE(mesh.Update(canvas));
    EXPECT_EQ(mesh.Batches().size(), 1u);
    // The mask cuts the 900 by 900 image to the window, which is 100 by 100 by default and centred
    // at x = 200, hence 150 to 250.
    EXPECT_THAT(BoxOf(mesh.Vertices()), IsRect(150, -50, 100, 100));
    EXPECT_EQ(mesh.Vertices().back().color.a, 0.5f);

    // These run in order on one canvas, and their effects add up. The last makes the whole window
    // invisible, which is why no batch is left at the end.
    const std::function<void()> changes[] = {
        [&] { Get<Text>("Window/Label").SetText("Ho"); },
        [&] { Get<RectTransform>("Window").SetAnchoredPosition({0, 5}); },
        [&] { At("Canvas/Window/Label").SetActive(false); },
        [&] { Get<CanvasGroup>("Window").SetAlpha(0); },
    };
    for (const auto& change : changes) {
        RunFrames();
        // Frames without a change must cause no rebuild, and the one update after the previous
        // change must have caught up with all of it.
        EXPECT_FALSE(mesh.Update(canvas));
        change();
        EXPECT_TRUE(mesh.Update(canvas));
    }
    EXPECT_TRUE(mesh.Batches().empty());
}

TEST_F(GraphicTest, CanvasesAreDrawnBySortingOrderAndEmptyOnesNotAtAll) {
    // Listed against the order of drawing: Screen has no canvas of its own, so it goes with the
    // outer one and comes first, before orders 1 and 2. Empty must cause no draw at all.
    PlaceCanvas(R"(
        {"name": "Dialog", "rect": {}, "Image": {"color": [1, 0, 0]},
         "Canvas": {"overrideSorting": true, "sortingOrder": 2}},
        {"name": "Backdrop", "rect": {}, "Image": {"color": [0.5, 0, 0]},
         "Canvas": {"overrideSorting": true, "sortingOrder": 1}},
        {"name": "Empty", "rect": {}, "Canvas": {"overrideSorting": true}},
        {"name": "Screen", "rect": {}, "Image": {"color": [0, 0, 0]}})");
    // Notes the red of each draw's first vertex, which tells the images apart: 0 is Screen, 0.5 is
    // Backdrop and 1 is Dialog.
    struct Recorder final : FlatPainter {
        void Draw(std::span<const FlatVertex> triangles, const Texture&, const Material*,
                  const Mat4&) override {
            reds.push_back(triangles.front().color.r);
        }
        std::vector<float> reds;
    } painter;
    RunScoped<CanvasService>().Paint(painter, CanvasSpace::Screen);
    EXPECT_THAT(painter.reds, ElementsAre(0, 0.5f, 1));
}

} // namespace
